#pragma once

namespace plinkwood {

// The overlay that covers the game screen around an interstitial advert. It counts its users.
class LoadingScreenGP {
public:
    static void init();
    static void addLoadingScreen();
    // Does nothing when no add is outstanding.
    static void removeLoadingScreen();
    static bool isLoadingScreenOnStage();
};

}
