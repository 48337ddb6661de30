#pragma once

#include <functional>
#include <string>

namespace plinkwood {

// The device's sheet for writing a mail inside the app. This class itself is the stand-in: it reports that there is
// none.
class MailComposerKit {
public:
    struct Mail {
        std::string recipient;
        std::string subject;
        std::string htmlBody;
    };

    // An outcome follows the first two.
    enum class Result { Opened, Complete, Sent, Saved, Cancelled, AttachmentError, Failed, Unknown };
    using OnResult = std::function<void(Result)>;

    virtual ~MailComposerKit() = default;

    virtual bool isAvailable() const { return false; }
    virtual void compose(const Mail&, OnResult onResult) { onResult(Result::Failed); }
};

}
