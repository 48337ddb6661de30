/*
 * Plays through leaving a game and the adverts around it, on virtual time, by driving a simulated
 * visitor. Child wraps that visitor: its constructor brings it into a game, ask opens the question
 * on leaving, press answers it, and its destructor checks that no error was logged on the way.
 * What is on show is read from the stage by placard name and from the current screen and pop-up.
 * The adverts depend on time, on the network and on earlier games, so the order of the steps and
 * the length of each wait matter.
 */
#include "app/Preparations.h"
#include "app/Visitor.h"
#include "core/activities_MainDoc.h"
#include "playtest/Games.h"
#include "playtest/Monkey.h"
#include "services/AdsHandler.h"
#include "services/LoadingScreenGP.h"

#include <gmock/gmock.h>

namespace plinkwood {
namespace {

using namespace testing;

constexpr auto plain = "GameExitPopup";
constexpr auto native = "NativePopup";
constexpr auto gameList = "SubSelectionScreen";

// In the first game of a list without a banner.
class Child : public Visitor {
public:
    // The options pass through withAdverts, which stores the advert switch and the country before
    // the app starts.
    explicit Child(AdNetwork network = AdNetwork::Main, SessionOptions options = {})
        : Visitor(withAdverts(network, std::move(options)))
    {
        startGame();
    }
    // A test that provokes an error on purpose has to clear it before the child goes out of scope.
    ~Child() { EXPECT_THAT(errors(), IsEmpty()); }

    void startGame()
    {
        startLoadingGame(*this, 1, 1);
        wait(1s);
    }
    // Which question comes up depends on whether a native advert is ready. Destroying it first
    // forces the plain one, while for the native one it has to be still there.
    void ask(std::string_view question)
    {
        if (question == plain)
            AdsHandler::destroyNativeAd();
        back();
        wait(100ms);
        EXPECT_EQ(popup(), question);
    }
    void press(std::string_view name) { tapOn(button(name)); }
    bool sees(std::string_view placard) const { return stage().find<Container>(placard); }
};

TEST(LeaveGameQuestion, NoOrBackGoesOnWithTheGameAndItsBanner)
{
    Child child;
    for (auto* question : {plain, native}) {
        for (auto [subCategory, hasBanner] : {std::pair{"btn1", false}, {"btn3", true}}) {
            // The banner follows the sub-category: btn3 has one and btn1 has none, so the name is
            // set before the banner is asked for.
            theApp().rhyme_name = subCategory;
            AdsHandler::showBannerAd();
            child.ask(question);
            EXPECT_FALSE(child.sees("BannerPlacard"));
            EXPECT_EQ(child.sees("NativePlacard"), question == native);

            // Both ways of declining get their turn: the button where there is a banner, Back
            // where there is none.
            hasBanner ? child.press("no") : child.back();
            child.wait(2s);
            EXPECT_EQ(child.popup(), "");
            EXPECT_EQ(child.screen(), "GameScreen");
            EXPECT_EQ(child.sees("BannerPlacard"), hasBanner);
            EXPECT_FALSE(child.sees("NativePlacard"));
        }
    }
}

TEST(LeaveGameQuestion, YesLeavesBehindAnInterstitialAtMostEvery75Seconds)
{
    Child child;
    for (auto* question : {plain, native}) {
        child.ask(question);
        child.press("yes");
        // This wait and the next bracket the end of the loading screen after the plain question:
        // still up at 1450 ms, gone by 1550 ms. The native question never shows it at these
        // moments.
        child.wait(1450ms);
        EXPECT_TRUE(child.sees("InterstitialPlacard"));
        EXPECT_EQ(LoadingScreenGP::isLoadingScreenOnStage(), question == plain);
        EXPECT_EQ(child.screen(), "GameScreen");
        child.wait(100ms);
        EXPECT_FALSE(LoadingScreenGP::isLoadingScreenOnStage());

        // This press is the advert's alone.
        child.back();
        child.wait(1s);
        EXPECT_FALSE(child.sees("InterstitialPlacard"));
        EXPECT_EQ(child.screen(), gameList);

        // The second departure falls within 75 seconds of the interstitial, so the list comes at
        // once, within 50 ms, without an advert.
        child.startGame();
        child.ask(question);
        child.press("yes");
        child.wait(50ms);
        EXPECT_FALSE(child.sees("InterstitialPlacard"));
        EXPECT_EQ(child.screen(), gameList);

        // Lets the interval run out, so that the other question starts with an interstitial due
        // again.
        child.wait(75s);
        child.startGame();
    }
}

TEST(LeaveGameQuestion, NeitherAQuestionNorItsReturnOutlivesTheGameScreen)
{
    Child child;
    child.ask(native);
    child.press("yes");
    child.wait(50ms);
    child.back();
    child.wait(50ms);
    child.ask(plain);
    child.press("yes");
    child.startGame();
    // Long enough for a return left over from either answer to show itself by taking the child off
    // the new game.
    child.wait(5s);
    EXPECT_EQ(child.screen(), "GameScreen");

    // The screen changes while the question is open, and while its movie is still loading.
    child.wait(75s);
    for (Millis age : {100ms, 0ms}) {
        // Uses back and not ask, which would wait 100 ms and check the pop-up. At age 0 no time
        // passes before the screen changes, so the movie has not arrived yet.
        child.back();
        if (age > 0ms)
            child.wait(age);
        child.runtime().run([] { theApp().addSelectionScreen(); });
        child.wait(3s);
        EXPECT_EQ(child.screen(), "SelectionScreen");
        EXPECT_EQ(child.popup(), "");
        // The selection screen is the only child left on the stage, so no part of the question
        // stays behind.
        EXPECT_EQ(child.stage().childCount(), 1);
        child.startGame();
    }
}

TEST(LeaveGameQuestion, AQuestionWhoseMovieFailsCountsAsYes)
{
    FragileAssets assets;
    assets.lose("Popups/PopupsSWFs/nativepopup.movie");
    Child child(AdNetwork::Main, assets.options());
    child.back();
    child.wait(6s);
    EXPECT_EQ(child.screen(), gameList);
    EXPECT_THAT(child.errors(), ElementsAre(HasSubstr("nativepopup")));
    // Drops the expected error, which the destructor would otherwise report as a failure.
    child.takeEvents();

    child.startGame();
    // The plain question has a movie of its own, so it still opens after the native one has
    // failed.
    child.ask(plain);
}

TEST(LeaveGameQuestion, LeavesTheSecondNetworkAlone)
{
    Child child(AdNetwork::Second);
    // Clears what start-up recorded, so that the last check sees only adverts caused by leaving.
    child.takeEvents();
    child.ask(plain);
    child.press("yes");
    child.wait(50ms);
    EXPECT_EQ(child.screen(), gameList);
    EXPECT_THAT(child.namesOf(Journal::Kind::Ad), IsEmpty());
}

TEST(Adverts, NextShowsAnInterstitialAfterEveryThirdGame)
{
    for (auto network : {AdNetwork::Main, AdNetwork::Second}) {
        Child child(network);
        // The fourth round shows that the count starts afresh after the interstitial.
        for (bool isDue : {false, false, true, false}) {
            child.press("ActSkip");
            child.wait(2s);
            EXPECT_EQ(child.sees("InterstitialPlacard"), isDue);
            if (isDue)
                child.press("close");
            EXPECT_FALSE(child.sees("InterstitialPlacard"));
            EXPECT_EQ(child.screen(), "GameScreen");
        }
    }
}

TEST(Adverts, AnInterstitialThatCouldNotBeClosedIsNeverShown)
{
    FragileAssets assets;
    // The replacement is a readable movie of the wrong kind, so this case differs from a missing
    // file: being able to load it is not enough.
    assets.replace("Kits/InterstitialPlacard.movie", *Folder(findApplicationFolder()).read("Kits/BannerPlacard.movie"));
    Child child(AdNetwork::Main, assets.options());
    child.ask(plain);
    child.press("yes");
    child.wait(2s);
    EXPECT_FALSE(child.sees("InterstitialPlacard"));
    EXPECT_EQ(child.screen(), gameList);
}

TEST(Adverts, TheBannerComesWithTheSubCategoriesAndOnlyTheMainOneGoesWithThem)
{
    for (auto network : {AdNetwork::Main, AdNetwork::Second}) {
        Visitor visitor(withAdverts(network));
        auto hasBanner = [&] { return visitor.stage().find<Container>("BannerPlacard") != nullptr; };
        EXPECT_FALSE(hasBanner());
        visitor.goToPuzzles();
        EXPECT_TRUE(hasBanner());
        visitor.back();
        visitor.awaitScreen("SelectionScreen");
        // One step back from the sub-categories removes the main network's banner. The second
        // network's stays until the home screen.
        EXPECT_EQ(hasBanner(), network == AdNetwork::Second);
        visitor.back();
        visitor.awaitScreen("Homescreen");
        EXPECT_FALSE(hasBanner());
    }
}

TEST(Adverts, SurviveTheMonkey)
{
    for (auto network : {AdNetwork::Main, AdNetwork::Second}) {
        Child child(network);
        // The fixed seed makes a failing run repeatable, and the destructor then checks the ten
        // minutes for logged errors.
        EXPECT_NO_THROW(Monkey(child, 1).play(10min));
    }
}

}
}
