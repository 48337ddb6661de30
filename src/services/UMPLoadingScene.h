#pragma once

namespace plinkwood {

// The overlay between the splash and the first screen, under which the consent form is waited for.
class UMPLoadingScene {
public:
    static void justAddLoadingScene();
    static void justRemoveLoadingScene();
    static bool isUp();

    // Waits for the consent flow, and then runs removeLoadingScene.
    static void consentWOLoading();
    // Takes the overlay down and goes on to the intro video.
    static void removeLoadingScene();
};

}
