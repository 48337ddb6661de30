#pragma once

namespace plinkwood {

// The overlay between the splash and the first screen, under which the consent form is waited for.
class UMPLoadingScene {
public:
    static void justAddLoadingScene();
    static void justRemoveLoadingScene();
    // Whether it is up.
    static bool checkForLoadingActive();

    // Leaves the overlay to the consent flow, and gives up on a form that does not come.
    static void consentWOLoading();
    // Takes the overlay down and goes on to the first screen. Whoever takes it down hands start-up on, so this does
    // nothing once it is down.
    static void removeLoadingScene();
};

}
