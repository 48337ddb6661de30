#pragma once

#include <string_view>

namespace plinkwood {

// The remote switches. The getters answer from the last fetch that completed, in this run or an earlier one.
class RemoteConfigFirebase {
public:
    // The keys of the adverts switch and of the country switch.
    static constexpr auto SHOW_ADS = "show_ads";
    static constexpr auto isRussia = "_isRussia";

    // Starts this run's one fetch.
    static void setup();

    static bool canShowAds();
    // "russia" or "global".
    static std::string_view _isCountryRussia();
    static bool picksSecondNetwork() { return _isCountryRussia() == "russia"; }
};

}
