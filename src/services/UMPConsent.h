#pragma once

namespace plinkwood {

// Asks for advertising consent under the start overlay, and takes the overlay down when there is nothing more to ask.
// Once the overlay is down, no form is shown.
class UMPConsent {
public:
    static void getConsentData();
    // Of the latest request.
    static bool isFormLoaded();
};

}
