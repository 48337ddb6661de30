/*
 * Drives one ad kit and owns its three adverts. init starts the kit, and onInitialised then
 * requests the adverts; from there the kit's reports move the state in the single Network object,
 * which the public methods read and change. A closed interstitial is replaced at once, while a
 * failed one starts a timer that reloads all three formats. The adverts live in unique_ptrs that
 * may be null, so the methods test them before use.
 */
#include "services/AdsHandler.h"

#include "core/Global.h"
#include "core/PlatformAccess.h"
#include "platform/kits/AdMobKit.h"
#include "services/AdNetwork.h"
#include "services/UMPConsent.h"

#include <charconv>
#include <cmath>

namespace plinkwood {

namespace {

// From a failed interstitial to the reload of every advert.
constexpr Millis cmp_TimerTime = 90s;
// From this many failures on, a load is not tried again before that reload.
constexpr int counterCheck = 1;

constexpr double nativeHeightFraction = 0.65;
constexpr double nativeWidthToHeight = 32.0 / 35;

struct Network {
    bool isInitialised = false;
    PacingGate pacing;
    OneShotTimer retryTimer;

    std::unique_ptr<Advert> m_bannerAd;
    // Failed loads.
    int banner_counter = 0;

    std::unique_ptr<Advert> m_interstitialAd;
    bool m_isInterstitialAdLoaded = false;
    bool isInterstitialOnScreen = false;
    // Failed loads.
    int interstetial_counter = 0;

    std::unique_ptr<Advert> m_nativeAd;
    bool m_isNativeAdLoaded = false;
};

Network& network()
{
    return singleton<Network>();
}

std::unique_ptr<Advert> load(AdFormat format, std::string_view unitSetting, AdListener listener)
{
    std::unique_ptr<Advert> advert;
    auto& kit = *theKits().adMob;
    // Gives null before initialisation, for a format the kit lacks, or when the kit throws, so
    // callers must test the result.
    if (network().isInitialised && kit.supports(format))
        callAdKit([&] { advert = kit.load(theRuntime(), format, thePlatform().settings.text(unitSetting), listener); });
    return advert;
}

void onBannerReport(const AdReport& report)
{
    logAdReport("banner", report);
    if (report.kind == AdReport::Kind::LoadFailed)
        ++network().banner_counter;
}

void onInterstitialReport(const AdReport& report)
{
    logAdReport("interstitial", report);
    switch (report.kind) {
    case AdReport::Kind::Loaded:
        network().m_isInterstitialAdLoaded = true;
        break;
    case AdReport::Kind::LoadFailed:
        // Counted before the destroy call, which reads the counter: it goes from 0 to 1, 1 is not
        // below counterCheck, and the retry timer starts instead of another immediate load.
        ++network().interstetial_counter;
        AdsHandler::destroyInterstitialAd();
        break;
    case AdReport::Kind::Shown:
        network().isInterstitialOnScreen = true;
        break;
    case AdReport::Kind::Closed:
        AdsHandler::destroyInterstitialAd();
        break;
    default:
        break;
    }
}

void onNativeReport(const AdReport& report)
{
    logAdReport("native advert", report);
    if (report.kind == AdReport::Kind::Loaded)
        network().m_isNativeAdLoaded = true;
    else if (report.kind == AdReport::Kind::LoadFailed || report.kind == AdReport::Kind::Closed)
        AdsHandler::destroyNativeAd();
}

void destroyBannerAd()
{
    network().m_bannerAd.reset();
}

void loadInterstitialAd()
{
    network().m_interstitialAd = load(AdFormat::Interstitial, "ads.interstitial_unit_id", onInterstitialReport);
}

void reloadEverything()
{
    // Cleared before the loads, so that failures of the new ones count from 0.
    network().interstetial_counter = 0;
    network().banner_counter = 0;
    loadInterstitialAd();
    AdsHandler::loadBannerAds();
    AdsHandler::loadNativeAd();
}

void onInitialised()
{
    // load gives nothing until this is set, and the configuration has to be in place before the
    // requests below go out.
    network().isInitialised = true;
    theKits().adMob->setRequestConfiguration({.isChildDirected = true, .maximumContentRating = "G"});
    network().pacing.open();
    AdsHandler::loadBannerAds();
    loadInterstitialAd();
    AdsHandler::loadNativeAd();
    UMPConsent::getConsentData();
}

std::map<std::string, Rgb> nativeColors()
{
    constexpr int hexadecimal = 16;
    std::map<std::string, Rgb> colors;
    for (std::string part : NativeTemplate::parts) {
        std::string text = thePlatform().settings.text("ads.native_colors." + part);
        Rgb color = 0;
        // The text is bare hexadecimal, so ff8000 gives 0xff8000. An empty text or a leading #
        // fails to parse and leaves the part out of the map.
        if (std::from_chars(text.data(), text.data() + text.size(), color, hexadecimal).ec == std::errc{})
            colors[part] = color;
    }
    return colors;
}

}

void AdsHandler::init()
{
    if (auto& kit = *theKits().adMob; kit.isSupported())
        callAdKit([&] { kit.initialise(appScope(), onInitialised); });
}

void AdsHandler::loadBannerAds()
{
    destroyBannerAd();
    network().m_bannerAd = load(AdFormat::Banner, "ads.banner_unit_id", onBannerReport);
}

void AdsHandler::showBannerAd()
{
    // A reference to the owning pointer, so the last test sees the advert that loadBannerAds has
    // just stored, or null after a destroy.
    auto& banner = network().m_bannerAd;
    if (network().banner_counter >= counterCheck)
        destroyBannerAd();
    else if (!banner)
        loadBannerAds();
    if (banner)
        callAdKit([&] { banner->show(); });
}

void AdsHandler::hideBannerAd()
{
    if (auto& banner = network().m_bannerAd)
        callAdKit([&] { banner->hide(); });
}

bool AdsHandler::isInterstitialAdLoaded()
{
    return network().m_isInterstitialAdLoaded;
}

void AdsHandler::showInterstitialAd()
{
    auto& interstitial = network().m_interstitialAd;
    if (!interstitial || !interstitial->isLoaded())
        return;
    // With the counter at 0, closing this advert loads the next at once rather than after the
    // wait.
    network().interstetial_counter = 0;
    callAdKit([&] {
        interstitial->show();
        // Follows show inside the same guard, so a show that throws leaves the gate as it was.
        network().pacing.resetADTimer();
    });
}

bool AdsHandler::isInterstitialOnScreen()
{
    return network().isInterstitialOnScreen;
}

void AdsHandler::destroyInterstitialAd()
{
    if (!network().m_interstitialAd)
        return;
    network().m_interstitialAd.reset();
    network().m_isInterstitialAdLoaded = false;
    network().isInterstitialOnScreen = false;
    if (network().interstetial_counter < counterCheck)
        loadInterstitialAd();
    else
        network().retryTimer.restart(cmp_TimerTime, reloadEverything);
}

bool AdsHandler::loadNewAd()
{
    return network().pacing.isOpen();
}

void AdsHandler::loadNativeAd()
{
    destroyNativeAd();
    network().m_nativeAd = load(AdFormat::Native, "ads.native_unit_id", onNativeReport);
}

bool AdsHandler::isNativeAdLoaded()
{
    return network().m_isNativeAdLoaded;
}

void AdsHandler::showNativeAd(double x, double y)
{
    auto& advert = network().m_nativeAd;
    if (!advert)
        loadNativeAd();
    if (!advert)
        return;
    double height = std::round(nativeHeightFraction * Global::_height());
    double width = std::round(nativeWidthToHeight * height);
    // x and y are the centre. On a stage 1000 high the advert is 650 high and 594 wide, so the
    // centre (500, 600) puts its corner at (203, 275).
    callAdKit([&] { advert->showIn({{x - width / 2, y - height / 2, width, height}, nativeColors()}); });
}

void AdsHandler::destroyNativeAd()
{
    // Unlike with the interstitial, no successor is requested here; the next showNativeAd finds
    // null and does that.
    network().m_nativeAd.reset();
    network().m_isNativeAdLoaded = false;
}

}
