#pragma once

#include <string>

namespace plinkwood {

// The store's rating service. This class itself is the stand-in: it reports that there is none.
class ReviewKit {
public:
    // For the service's own dialog.
    struct Options {
        bool promptsByItself;
        int daysUntilPrompt;
        int launchesUntilPrompt;
        int daysBeforeReminding;
        std::string title;
        std::string message;
        std::string rateLabel;
        std::string declineLabel;
        std::string laterLabel;
        std::string applicationId;
    };

    virtual ~ReviewKit() = default;

    virtual bool isSupported() const { return false; }
    virtual void start(const Options&) {}
    virtual void reportLaunch() {}

    virtual bool hasInAppReview() const { return false; }
    // The platform decides whether to show anything, and gives no answer.
    virtual void requestReview() {}
};

}
