#include "services/Email_popup.h"

#include "core/DeviceNames.h"
#include "core/PlatformAccess.h"
#include "platform/Url.h"
#include "platform/kits/MailComposerKit.h"

#include <fmt/core.h>

namespace plinkwood {

namespace {

// Listens to the composer from its opening until a result that ends it.
struct Composing {
    Scope scope{theRuntime()};
};

std::string supportAddress()
{
    return thePlatform().settings.text("support_address");
}

const std::string& operatingSystem()
{
    return thePlatform().device->facts().os;
}

void openMailLink(std::string_view subject, std::string_view body)
{
    // What RFC 6068 allows in a field of a mail link.
    constexpr std::string_view plainMarks = "!$'()*,;:@";
    thePlatform().links->open(fmt::format("mailto:{}?subject={}&body={}", supportAddress(),
        percentEncoded(subject, plainMarks), percentEncoded(body, plainMarks)));
}

std::string feedbackSubject()
{
    return fmt::format("Feedback for Plinkwood(GP-{})", Device::getAppVersion());
}

std::string feedbackBody(std::string_view lineBreak)
{
    return fmt::format("Hello,{0}{0}Your feedback for us :{0}{0}{0}{0}***DO NOT EDIT BELOW***{0}Device : {1}",
        lineBreak, operatingSystem());
}

void openFeedbackLink()
{
    openMailLink(feedbackSubject(), feedbackBody("\n"));
}

void onComposerResult(MailComposerKit::Result result)
{
    using enum MailComposerKit::Result;
    if (result == Opened || result == Complete)
        return;
    if (result == Failed || result == Unknown)
        openFeedbackLink();
    singleton<Composing>().scope.clear();
}

}

bool Email_popup::hasSupportAddress()
{
    return !supportAddress().empty();
}

void Email_popup::prepareMail()
{
    auto& composer = *theKits().mailComposer;
    if (!composer.isAvailable()) {
        openFeedbackLink();
        return;
    }
    auto& scope = singleton<Composing>().scope;
    scope.clear();
    composer.compose({.recipient = supportAddress(), .subject = feedbackSubject(), .htmlBody = feedbackBody("<br/>")},
        scope.guard<MailComposerKit::Result>(onComposerResult));
}

void Email_popup::openSupportMail()
{
    auto device = detectDevice(operatingSystem()).value_or(IOSDevice{"null", "null"});
    openMailLink("Feedback for Gumdrop & Tumblekit for Kids IOS",
        fmt::format("Hello,\n\nYour feedback for us : \n\n\n\n\b----- DO NOT EDIT BELOW -----\n"
                    "Gumdrop & Tumblekit iOS Version : {}\nDevice Type : {}\niOS Version : {}\n",
            Device::getAppVersion(), device.deviceType, device.osVersion));
}

}
