#pragma once

namespace plinkwood {

// The prepared mails to the maker's support address.
class Email_popup {
public:
    // Without one in the settings, a mail would go nowhere, and its buttons are not shown.
    static bool hasSupportAddress();
    // The feedback mail: in the device's composer, and as a mail link where there is none or it fails.
    static void prepareMail();
    // The settings page's mail, always as a link.
    static void openSupportMail();
};

}
