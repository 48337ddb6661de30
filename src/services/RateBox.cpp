/*
 * Sets up the review kit at start and asks for an in-app review on request. Prompting by itself is
 * switched off, so the request here comes from a call to `requestReview`. A set-up that throws is
 * logged, and start-up goes on.
 */
#include "services/RateBox.h"

#include "core/PlatformAccess.h"
#include "platform/kits/ReviewKit.h"
#include "runtime/Log.h"

namespace plinkwood {

void RateBox::init()
{
    auto& kit = *theKits().review;
    try {
        if (!kit.isSupported()) {
            Log::debug("NOT SUPPORTED");
            return;
        }
        kit.start({
            .promptsByItself = false,
            .daysUntilPrompt = 0,
            .launchesUntilPrompt = 1,
            .daysBeforeReminding = 0,
            .title = "Enjoying this app?",
            .message = "Give us 5 stars to help make this app even MORE awesome!",
            .rateLabel = "Yes, I love it!",
            .declineLabel = "No, Thanks!",
            .laterLabel = "Ask Me Later",
            .applicationId = thePlatform().settings.text("android_application_id"),
        });
        // Inside the `try` too, so a launch that cannot be reported is logged in the same way.
        kit.reportLaunch();
    } catch (const std::exception&) {
        Log::warning("RateBox Loading Failed");
    }
}

void RateBox::requestReview()
{
    if (auto& kit = *theKits().review; kit.hasInAppReview())
        kit.requestReview();
}

}
