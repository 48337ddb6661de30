#pragma once

#include "playtest/ReturningUser.h"

namespace plinkwood {

enum class AdNetwork { Main, Second };

// A later run, after an earlier one has fetched the switches. Its language has no intro video.
inline SessionOptions withAdverts(AdNetwork network, SessionOptions options = {})
{
    options.language = "pl-PL";
    options.prepare = [network, prepare = options.prepare](Runtime& runtime, Platform& platform) {
        platform.storage.open("UserDetails").setText("canShowAds", "true");
        platform.storage.open("is_russia").setText("countrydata", network == AdNetwork::Second ? "russia" : "");
        if (prepare)
            prepare(runtime, platform);
    };
    return asReturningUser(options);
}

}
