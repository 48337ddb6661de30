#pragma once

namespace plinkwood {

// The ad network that the country switch picks. With adverts off, all of this does nothing.
class Adverts {
public:
    static void init();

    static void showBanner();
    static void hideBanner();
    // Whether the games of a list carry the banner; the second asks it of the list last opened.
    static bool listHasBanner(int list);
    static bool subCategoryHasBanner();

    static bool isInterstitialReady();
    static void showInterstitial();
    // The Back key then belongs to the advert.
    static bool isInterstitialOnScreen();
};

}
