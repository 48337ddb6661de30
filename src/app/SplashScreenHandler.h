#pragma once

#include "core/AssetLoader.h"
#include "core/Singletons.h"

namespace plinkwood {

// Plays the logo and its jingle, and then starts the second stage of start-up: also when there is no logo to play.
class SplashScreenHandler {
public:
    static SplashScreenHandler& getInstance() { return singleton<SplashScreenHandler>(); }

    void show();
    void removeAllStuff();

private:
    void play(Clip& root);
    void videoCompleted();

    Scope m_scope{theRuntime()};
    AssetLoader m_assetloader{m_scope};
    Clip* m_mainMc = nullptr;
};

}
