#pragma once

#include "Activities_files/tap/TapToOpen.h"

namespace plinkwood {

// The child cracks an egg. Each tap moves the inner clip on by one frame, and the one that reaches "burst" opens it.
class SurpriseEgg final : public TapToOpen {
public:
    using TapToOpen::TapToOpen;

private:
    Rules rules() const override { return {.finalSoundAfter = 0ms, .praiseAfter = 450ms, .reportAfter = 2800ms}; }
    void onEntered() override;
    void advance() override;
};

}
