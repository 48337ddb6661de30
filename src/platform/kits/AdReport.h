#pragma once

#include <functional>
#include <string>

namespace plinkwood {

enum class AdFormat { Banner, Interstitial, Native };

// What an ad network tells of one of its adverts, always in a later turn.
struct AdReport {
    enum class Kind { Loaded, LoadFailed, Shown, ShowFailed, Clicked, Closed };

    Kind kind;
    // The network's code and description of a failure.
    std::string error;
};

using AdListener = std::function<void(const AdReport&)>;

}
