/*
 * Forwards advert requests to one of two networks through tables of function pointers.
 * chosenNetwork consults the remote configuration on each call and keeps no choice, so a request
 * may go to another network than the one before it.
 */
#include "services/Adverts.h"

#include "core/NumberedNames.h"
#include "core/activities_MainDoc.h"
#include "services/AdsHandler.h"
#include "services/IronSourceAdsHandler.h"
#include "services/RemoteConfigFirebase.h"

namespace plinkwood {

namespace {

// Both tables list their functions in the order of these fields. Several share a signature, so a
// swapped pair would still compile.
struct Operations {
    void (*init)();
    void (*showBanner)();
    void (*hideBanner)();
    void (*showInterstitial)();
    bool (*isInterstitialReady)();
};

constexpr Operations mainNetwork{AdsHandler::init, AdsHandler::showBannerAd, AdsHandler::hideBannerAd,
    AdsHandler::showInterstitialAd, AdsHandler::isInterstitialAdLoaded};
constexpr Operations secondNetwork{IronSourceAdsHandler::init, IronSourceAdsHandler::DisplayBannerADS,
    IronSourceAdsHandler::hideBannerAds, IronSourceAdsHandler::showInterstitialAd,
    IronSourceAdsHandler::isInterstitialAdLoaded};

// None with adverts off. A fetch that ends late can change the answer in the middle of a run.
const Operations* chosenNetwork()
{
    if (!RemoteConfigFirebase::canShowAds())
        return nullptr;
    return RemoteConfigFirebase::picksSecondNetwork() ? &secondNetwork : &mainNetwork;
}

}

void Adverts::init()
{
    if (auto* network = chosenNetwork())
        network->init();
}

void Adverts::showBanner()
{
    if (auto* network = chosenNetwork())
        network->showBanner();
}

void Adverts::hideBanner()
{
    if (auto* network = chosenNetwork())
        network->hideBanner();
}

void Adverts::showInterstitial()
{
    if (auto* network = chosenNetwork())
        network->showInterstitial();
}

bool Adverts::isInterstitialReady()
{
    auto* network = chosenNetwork();
    // With adverts off the null pointer gives false.
    return network && network->isInterstitialReady();
}

bool Adverts::isInterstitialOnScreen()
{
    // Both networks are asked, not the chosen one, because the choice may have changed, or adverts
    // gone off, while an advert is still on screen.
    return AdsHandler::isInterstitialOnScreen() || IronSourceAdsHandler::isInterstitialOnScreen();
}

bool Adverts::listHasBanner(int list)
{
    return std::ranges::count(activities_MainDoc::AdsArray, list) > 0;
}

bool Adverts::subCategoryHasBanner()
{
    return listHasBanner(numberAfter("btn", theApp().rhyme_name));
}

}
