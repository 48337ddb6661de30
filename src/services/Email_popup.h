#pragma once

namespace plinkwood {

// The prepared mails to the maker's support address.
class Email_popup {
public:
    // The feedback mail: in the device's composer, and as a mail link where there is none or it fails.
    static void prepareMail();
    // The settings page's mail, always as a link.
    static void openSupportMail();
};

}
