#pragma once

#include "playtest/ReturningUser.h"

namespace plinkwood {

// Adds a step before each start of the app. It runs ahead of those that the options already have.
inline SessionOptions preparedBy(std::function<void(Platform&)> step, SessionOptions options = {})
{
    options.prepare = [step, prepare = options.prepare](Runtime& runtime, Platform& platform) {
        step(platform);
        if (prepare)
            prepare(runtime, platform);
    };
    return options;
}

// A stored consent leads to the intro.
inline SessionOptions withIntro(SessionOptions options = {})
{
    return preparedBy([](Platform& platform) { platform.storage.open("UMPStatus").setFlag("status", true); }, options);
}

enum class AdNetwork { Main, Second };

// A later run, after an earlier one has fetched the switches. Its language has no intro video.
inline SessionOptions withAdverts(AdNetwork network, SessionOptions options = {})
{
    options.language = "pl-PL";
    auto storeSwitches = [network](Platform& platform) {
        platform.storage.open("UserDetails").setText("canShowAds", "true");
        platform.storage.open("is_russia").setText("countrydata", network == AdNetwork::Second ? "russia" : "");
    };
    return asReturningUser(preparedBy(storeSwitches, options));
}

}
