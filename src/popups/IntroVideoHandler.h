#pragma once

#include "core/ui/MenuScreen.h"

namespace plinkwood {

// The short narrated film that introduces the app. It ends in activities_MainDoc::afterIntroVideo: when it has played,
// is skipped or cannot be loaded, and at once for a language that has no narration.
class IntroVideoHandler final : public MenuScreen {
public:
    static IntroVideoHandler& getInstance() { return singleton<IntroVideoHandler>(); }

    void show();

private:
    void build(Clip& root) override;
    void onLayoutFailed() override;
};

}
