#pragma once

namespace plinkwood {

// The second ad network: a banner and an interstitial, whose failed loads are tried again after growing waits. Until
// it has started, every operation but `init` does nothing.
class IronSourceAdsHandler {
public:
    static void init();

    // A banner that is not there yet is loaded, and any banner that has loaded displays itself.
    static void DisplayBannerADS();
    static void hideBannerAds();

    static bool isInterstitialAdLoaded();
    // Loads a new one when the kit has none ready.
    static void showInterstitialAd();
    static bool isInterstitialOnScreen();
};

}
