/*
 * Completes analytics events with user parameters, writes them to the runtime's journal and passes
 * them to the analytics kit. The outcome goes to the debug log only; callers are not told of a
 * failure.
 */
#include "services/FirebaseHandler.h"

#include "core/Global.h"
#include "core/PlatformAccess.h"
#include "platform/kits/AnalyticsKit.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace plinkwood {

namespace {

// try_emplace keeps a value the caller has already given under the same key. The launch figures
// are added only when the age group is known.
void addUserParams(AnalyticsKit::Params& params)
{
    using Params = FirebaseHandler::Params;

    if (auto gender = Global::getGender(); !gender.empty())
        params.try_emplace(Params::GENDER, gender);
    if (auto ageGroup = Global::getAgeGroup(); !ageGroup.empty()) {
        params.try_emplace(Params::AGE_GROUP, ageGroup);
        params.try_emplace(Params::APP_OPEN_DAY, Global::getAppOpenDay());
        params.try_emplace(Params::APP_LAUNCH_COUNT, Global::getAppLaunchCount());
    }
}

}

void FirebaseHandler::init()
{
    if (auto& analytics = *theKits().analytics; analytics.isSupported())
        analytics.initialise();
}

void FirebaseHandler::fireEvent(const std::string& eventName, std::map<std::string, std::string> firebaseParams)
{
    addUserParams(firebaseParams);
    // Noted before the kit is asked, so the journal also holds events that an unsupported or
    // failing kit drops.
    theRuntime().journal().note({Journal::Kind::Analytics, eventName, {firebaseParams.begin(), firebaseParams.end()}});

    auto& analytics = *theKits().analytics;
    if (!analytics.isSupported() || !analytics.logEvent(eventName, firebaseParams)) {
        Log::debug("FirebaseHandler :: Some error while firing {}", eventName);
        return;
    }
    std::string description = eventName;
    for (auto& [key, value] : firebaseParams)
        description += fmt::format(" {}={}", key, value);
    Log::debug("FirebaseHandler :: {}", description);
}

}
