#pragma once

namespace plinkwood {

// The main ad network: keeps a banner, an interstitial and a native advert ready. Until its kit has reported itself
// initialised, which under the second network is never, every operation but `init` does nothing.
class AdsHandler {
public:
    // Once the kit is ready, this also starts the consent flow.
    static void init();

    // Replaces the banner by one that is not shown.
    static void loadBannerAds();
    static void showBannerAd();
    static void hideBannerAd();

    static bool isInterstitialAdLoaded();
    // Only one that is loaded; the caller learns nothing of the outcome.
    static void showInterstitialAd();
    static bool isInterstitialOnScreen();
    // Loads the next one: at once, or after a failure together with all other adverts, in a while.
    static void destroyInterstitialAd();
    // The pacing gate of the interstitial on leaving a game.
    static bool loadNewAd();

    static void loadNativeAd();
    static bool isNativeAdLoaded();
    // Centred on that stage point.
    static void showNativeAd(double x, double y);
    static void destroyNativeAd();
};

}
