/*
 * Runs the second ad network, with its state in one Network object. init starts the kit and
 * requests both adverts; the kit's reports then set the flags that the public methods consult.
 * Failed interstitial loads are retried after growing waits, and after a cooldown once those get
 * too long, while a closed interstitial is replaced at once.
 */
#include "services/IronSourceAdsHandler.h"

#include "core/PlatformAccess.h"
#include "platform/kits/IronSourceKit.h"
#include "services/AdNetwork.h"

namespace plinkwood {

namespace {

constexpr Millis shortestWait = 10s;
constexpr Millis waitStep = 5s;
constexpr Millis longestWait = 30s;
constexpr Millis cooldown = 30s;

struct Network {
    bool isStarted = false;
    bool isBannerLoaded = false;
    bool isInterstitialReady = false;
    bool isInterstitialOnScreen = false;
    Millis currentWaitTime = shortestWait;
    OneShotTimer retryTimer;
    OneShotTimer cooldownTimer;
};

Network& network()
{
    return singleton<Network>();
}

IronSourceKit& kit()
{
    return *theKits().ironSource;
}

void loadBannerAd()
{
    callAdKit([] { kit().loadBanner(); });
}

void loadInterstitialAd()
{
    callAdKit([] { kit().loadInterstitial(); });
}

void initAds()
{
    loadInterstitialAd();
    loadBannerAd();
}

void retry()
{
    network().isBannerLoaded = false;
    if (network().isInterstitialReady)
        network().currentWaitTime = shortestWait;
    else
        initAds();
}

void startRetryWait()
{
    // A wait already running is left alone, so one retry is pending at a time; only the length of
    // the next wait is set back.
    if (network().retryTimer.isRunning())
        network().currentWaitTime = shortestWait;
    else
        network().retryTimer.restart(network().currentWaitTime, retry);
}

void startShortestWait()
{
    network().currentWaitTime = shortestWait;
    startRetryWait();
}

// Repeated failures wait 15, 20, 25 and 30 s. The next sum, 35, exceeds longestWait, so a 30 s
// cooldown runs and then a 10 s wait before loading again; a failure after that waits 15 s once
// more.
void backOff()
{
    if (network().isInterstitialReady)
        return startShortestWait();
    network().currentWaitTime += waitStep;
    if (network().currentWaitTime > longestWait)
        network().cooldownTimer.restart(cooldown, startShortestWait);
    else
        startRetryWait();
}

void replaceInterstitial()
{
    network().isInterstitialReady = false;
    network().isInterstitialOnScreen = false;
    loadInterstitialAd();
}

void onBannerReport(const AdReport& report)
{
    logAdReport("banner", report);
    if (report.kind == AdReport::Kind::Loaded) {
        // Set before the call below, which would otherwise request another banner instead of
        // displaying this one.
        network().isBannerLoaded = true;
        IronSourceAdsHandler::DisplayBannerADS();
    } else if (report.kind == AdReport::Kind::LoadFailed) {
        network().isBannerLoaded = false;
    }
}

void onInterstitialReport(const AdReport& report)
{
    logAdReport("interstitial", report);
    switch (report.kind) {
    case AdReport::Kind::Loaded:
        network().isInterstitialReady = true;
        network().currentWaitTime = shortestWait;
        network().retryTimer.stop();
        break;
    case AdReport::Kind::LoadFailed:
        backOff();
        break;
    case AdReport::Kind::Shown:
        network().isInterstitialOnScreen = true;
        break;
    case AdReport::Kind::ShowFailed:
        network().isInterstitialOnScreen = false;
        startRetryWait();
        break;
    case AdReport::Kind::Closed:
        network().currentWaitTime = shortestWait;
        replaceInterstitial();
        break;
    case AdReport::Kind::Clicked:
        break;
    }
}

}

void IronSourceAdsHandler::init()
{
    if (!kit().isSupported())
        return;
    callAdKit([] {
        kit().initialise(theRuntime(), thePlatform().settings.text("ads.second_network_app_key"),
            appScope().guard<const AdReport&>(onBannerReport), appScope().guard<const AdReport&>(onInterstitialReport));
        // Reached only if initialise did not throw; hiding the banner or showing an interstitial
        // does nothing until it is set.
        network().isStarted = true;
        kit().validateIntegration();
        initAds();
    });
}

void IronSourceAdsHandler::DisplayBannerADS()
{
    // Without a loaded banner this only requests one; onBannerReport calls back here when it
    // arrives, and it is displayed then.
    if (network().isBannerLoaded)
        callAdKit([] { kit().displayBanner(); });
    else if (network().isStarted)
        loadBannerAd();
}

void IronSourceAdsHandler::hideBannerAds()
{
    if (network().isStarted)
        callAdKit([] { kit().hideBanner(); });
}

bool IronSourceAdsHandler::isInterstitialAdLoaded()
{
    return network().isInterstitialReady;
}

void IronSourceAdsHandler::showInterstitialAd()
{
    if (!network().isStarted)
        return;
    // The kit is asked directly, not the flag. If it has none ready, nothing is shown and a new
    // load begins with the flags cleared.
    if (kit().isInterstitialReady())
        callAdKit([] { kit().showInterstitial(); });
    else
        replaceInterstitial();
}

bool IronSourceAdsHandler::isInterstitialOnScreen()
{
    return network().isInterstitialOnScreen;
}

}
