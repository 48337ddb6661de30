/*
 * Drives the two advert handlers against kits whose loads the tests control, moving time on with
 * `wait`. The first group wraps the local AdMob kit and makes chosen formats fail or throw. The
 * second uses a scripted kit that does nothing by itself, so the tests send its reports. Both kits
 * count their loads, which is how retries are seen.
 */
#include "app/CoreFixture.h"
#include "platform/kits/IronSourceKit.h"
#include "services/AdsHandler.h"
#include "services/IronSourceAdsHandler.h"

#include <set>

namespace plinkwood {
namespace {

using namespace testing;
using enum AdReport::Kind;

// The real stand-in, but that the loads of some formats fail or throw.
class FlakyAdMob final : public AdMobKit {
public:
    void initialise(Scope& scope, Callback onInitialised) override { scope.soon(onInitialised); }
    void setRequestConfiguration(const RequestConfiguration& given) override { configuration = given; }

    std::unique_ptr<Advert> load(Runtime& runtime, AdFormat format, const std::string& id, AdListener listener) override
    {
        // Checked at each load, so the configuration must have been set before the first one.
        EXPECT_TRUE(configuration.isChildDirected);
        EXPECT_EQ(configuration.maximumContentRating, "G");
        ++loads[format];
        if (throwing.contains(format))
            throw std::runtime_error("out of order");
        // Pointing the local kit at a folder that does not exist makes the load fail by the kit's
        // own route.
        Folder assets(failing.contains(format) ? "/nowhere" : findApplicationFolder());
        return LocalAdMob(assets).load(runtime, format, id, listener);
    }

    RequestConfiguration configuration;
    std::set<AdFormat> failing;
    std::set<AdFormat> throwing;
    std::map<AdFormat, int> loads;
};

class MainNetwork : public CoreFixture {
protected:
    MainNetwork() { theKits().adMob = kit; }

    void start()
    {
        AdsHandler::init();
        wait(1s);
    }
    bool shows(std::string_view placard) const { return runtime.stage().find<Container>(placard); }

    std::shared_ptr<FlakyAdMob> kit = std::make_shared<FlakyAdMob>();
};

TEST_F(MainNetwork, IgnoresEveryCallBeforeItHasStarted)
{
    AdsHandler::showBannerAd();
    AdsHandler::showInterstitialAd();
    AdsHandler::showNativeAd(100, 100);
    wait(100s);
    EXPECT_THAT(kit->loads, IsEmpty());
    EXPECT_FALSE(AdsHandler::loadNewAd());
}

TEST_F(MainNetwork, AnInterstitialShutsTheGateFor75SecondsAndIsReplacedOnceClosed)
{
    start();
    EXPECT_TRUE(AdsHandler::loadNewAd());
    AdsHandler::showInterstitialAd();
    wait(1s);
    EXPECT_TRUE(AdsHandler::isInterstitialOnScreen());

    runtime.notify(DeviceEvent::BackKey);
    wait(10ms);
    EXPECT_FALSE(shows("InterstitialPlacard"));
    EXPECT_FALSE(AdsHandler::isInterstitialAdLoaded());
    wait(40s);
    EXPECT_TRUE(AdsHandler::isInterstitialAdLoaded());

    // A second one starts the wait afresh.
    AdsHandler::showInterstitialAd();
    // The first wait would have ended about 34 seconds into this one (75 - 1 - 0.01 - 40 = 33.99).
    // The gate is still shut at 74.99 seconds and open at 75.01, so the second call did restart
    // it.
    wait(74'990ms);
    EXPECT_FALSE(AdsHandler::isInterstitialOnScreen());
    EXPECT_FALSE(AdsHandler::loadNewAd());
    wait(20ms);
    EXPECT_TRUE(AdsHandler::loadNewAd());
}

TEST_F(MainNetwork, AFailedBannerStaysOffUntilAFailedInterstitialHasReloadedEverything)
{
    kit->failing = {AdFormat::Banner, AdFormat::Interstitial};
    start();
    kit->failing.clear();
    // One second in `start` and 89 here make 90, just short of the reload. The requests in between
    // must neither load nor show anything.
    for (int request = 0; request < 89; ++request) {
        AdsHandler::showBannerAd();
        AdsHandler::showInterstitialAd();
        wait(1s);
    }
    EXPECT_THAT(kit->loads, AllOf(SizeIs(3), Each(Pair(_, 1))));
    EXPECT_EQ(runtime.stage().childCount(), 0);
    EXPECT_TRUE(AdsHandler::loadNewAd());

    wait(1s);
    // The native advert had loaded, yet it is fetched again with the two that failed.
    EXPECT_THAT(kit->loads, Each(Pair(_, 2)));
    EXPECT_TRUE(AdsHandler::isInterstitialAdLoaded());
    EXPECT_FALSE(shows("BannerPlacard"));
    AdsHandler::showBannerAd();
    EXPECT_TRUE(shows("BannerPlacard"));
}

TEST_F(MainNetwork, AKitThatThrowsCostsOnlyThatAdvert)
{
    kit->throwing = {AdFormat::Banner};
    start();
    AdsHandler::showBannerAd();
    EXPECT_THAT(problems, Contains(HasSubstr("out of order")));
    EXPECT_TRUE(AdsHandler::isInterstitialAdLoaded());
    EXPECT_TRUE(AdsHandler::isNativeAdLoaded());
}

TEST_F(MainNetwork, AdvertsKeepTheirPlacesAboveWhateverTheAppAdds)
{
    start();
    Stage& stage = runtime.stage();
    AdsHandler::showInterstitialAd();
    AdsHandler::showNativeAd(640, 432);
    AdsHandler::showBannerAd();
    stage.addNew<Container>().setName("screen");

    std::vector<std::string> names;
    for (Node* child : stage.children())
        names.push_back(child->name());
    // The screen was added last and comes first; the order of the adverts does not follow the
    // order of the calls either.
    ASSERT_THAT(names, ElementsAre("screen", "BannerPlacard", "NativePlacard", "InterstitialPlacard"));
    EXPECT_EQ(stage.childAt(1).bounds(), (Rect{400, 0, 480, 75}));
    // Centred on the point given: 426 + 428 / 2 = 640 and 198 + 468 / 2 = 432.
    EXPECT_EQ(stage.childAt(2).bounds(), (Rect{426, 198, 428, 468}));
}

class ScriptedIronSource final : public IronSourceKit {
public:
    void initialise(Runtime&, const std::string&, AdListener ofBanner, AdListener ofInterstitial) override
    {
        // Kept so that a test can send the reports itself; a load here just raises a counter, and
        // no outcome follows.
        banner = ofBanner;
        interstitial = ofInterstitial;
    }
    void loadBanner() override { ++bannerLoads; }
    void displayBanner() override { isBannerShown = true; }
    void hideBanner() override { isBannerShown = false; }
    void loadInterstitial() override { ++interstitialLoads; }
    bool isInterstitialReady() const override { return isReady; }
    void showInterstitial() override { ++shows; }

    AdListener banner;
    AdListener interstitial;
    int bannerLoads = 0;
    int interstitialLoads = 0;
    int shows = 0;
    bool isBannerShown = false;
    bool isReady = false;
};

class SecondNetwork : public CoreFixture {
protected:
    SecondNetwork()
    {
        theKits().ironSource = kit;
        IronSourceAdsHandler::init();
    }

    // 100 when none comes.
    int secondsToNextLoad()
    {
        int seconds = 0;
        // Steps by whole seconds, so a load due after 15 seconds returns 15.
        for (int before = kit->interstitialLoads; kit->interstitialLoads == before && seconds < 100; ++seconds)
            wait(1s);
        return seconds;
    }

    std::shared_ptr<ScriptedIronSource> kit = std::make_shared<ScriptedIronSource>();
};

TEST_F(SecondNetwork, WaitsLongerAfterEachFailureThenCoolsDownAndStartsOver)
{
    // Four growing waits, a fifth of 40 seconds to cool down, and then the first two again.
    for (int seconds : {15, 20, 25, 30, 40, 15, 20}) {
        kit->interstitial({LoadFailed});
        EXPECT_EQ(secondsToNextLoad(), seconds);
    }
    // A retry reloads the banner along with the interstitial, so the counts stay level.
    EXPECT_EQ(kit->bannerLoads, kit->interstitialLoads);

    // A late success calls the retry off, and the next failure is a first one.
    kit->interstitial({LoadFailed});
    kit->interstitial({Loaded});
    EXPECT_EQ(secondsToNextLoad(), 100);
    kit->interstitial({Closed});
    kit->interstitial({LoadFailed});
    wait(5s);
    kit->interstitial({LoadFailed});
    // The second failure arrives 5 seconds into a 15-second wait and leaves it running: 15 - 5 =
    // 10. That the wait was 15 also shows that the success reset the sequence.
    EXPECT_EQ(secondsToNextLoad(), 10);
}

TEST_F(SecondNetwork, AnInterstitialThatFailedToShowIsReplacedAtTheNextRequest)
{
    kit->isReady = true;
    kit->interstitial({Loaded});
    IronSourceAdsHandler::showInterstitialAd();
    kit->isReady = false;
    kit->interstitial({ShowFailed});
    // A failed show brings no reload by itself, and the handler goes on reporting an advert as
    // loaded until the next request finds the kit without one.
    EXPECT_EQ(secondsToNextLoad(), 100);
    EXPECT_TRUE(IronSourceAdsHandler::isInterstitialAdLoaded());

    IronSourceAdsHandler::showInterstitialAd();
    EXPECT_EQ(kit->shows, 1);
    EXPECT_EQ(kit->interstitialLoads, 2);
    EXPECT_FALSE(IronSourceAdsHandler::isInterstitialAdLoaded());
}

TEST_F(SecondNetwork, TheBannerLoadsOnRequestAndDisplaysItself)
{
    kit->banner({LoadFailed});
    IronSourceAdsHandler::DisplayBannerADS();
    EXPECT_FALSE(kit->isBannerShown);
    kit->banner({Loaded});
    EXPECT_TRUE(kit->isBannerShown);

    IronSourceAdsHandler::hideBannerAds();
    EXPECT_FALSE(kit->isBannerShown);
    IronSourceAdsHandler::DisplayBannerADS();
    EXPECT_TRUE(kit->isBannerShown);
    // `init` made the first load and the request after the failure the second; displaying a loaded
    // banner again adds none.
    EXPECT_EQ(kit->bannerLoads, 2);
}

}
}
