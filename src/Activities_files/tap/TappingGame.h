#pragma once

#include "Activities_files/tap/TapToOpen.h"

namespace plinkwood {

// The child unpacks goods with three taps on the object's `hitarea`.
//
// The object's frame label, such as "30_60", names the frames of the inner clip to which the first two taps lead: one
// labelled "stop", as frame 1 is, and the one labelled "burst".
class TappingGame final : public TapToOpen {
public:
    using TapToOpen::TapToOpen;

private:
    Rules rules() const override { return {.tapEffect = TapEffect::None}; }
    Clip& tapTarget() const override { return object().require("hitarea"); }
    void onEntered() override;
    void advance() override;
    void playUnpackingSound();

    int m_secondFrame = 0;
    int m_thirdFrame = 0;
};

}
