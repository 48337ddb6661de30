/*
 * Runs the app's start-up in simulated sessions, from the splash through the loading scene to the
 * first screen. The prepare callbacks arrange storage, files or settings before the app runs, and
 * the tests then let time pass and look at the screens, the stored values and the recorded errors.
 * Restarting a session stands for a later launch: what was stored is found again, while state held
 * in memory starts afresh.
 */
#include "app/Preparations.h"
#include "core/Global.h"
#include "core/PlatformAccess.h"
#include "core/activities_MainDoc.h"
#include "playtest/ReturningUser.h"
#include "promotion/BimbleMoreApp.h"
#include "services/UMPLoadingScene.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace plinkwood {
namespace {

using namespace testing;

constexpr auto splashMovie = "AppSWFs/QzSplashScreen.movie";

// The screen's name is empty until the first screen is up.
bool reachesAScreen(Session& session)
{
    return session.waitUntil([&] { return !session.screen().empty(); });
}

TEST(Startup, RunsBothStagesAtTheirTimesWhateverIsPressed)
{
    Session session({.language = "ko-KR"});
    // Gives the session time in milliseconds at which the condition first holds. It taps and
    // presses back on each poll, so the times below also show that input cannot hurry or derail
    // start-up. The clock just runs on between calls, so the conditions must be asked for in the
    // order in which they come true.
    auto timeOf = [&](const std::function<bool()>& condition) {
        EXPECT_TRUE(session.waitUntil([&] {
            session.tap({640, 100});
            session.back();
            return condition();
        }));
        return session.now().count();
    };

    EXPECT_NEAR(timeOf([] { return theApp().customFont == "Noto Sans KR ExtraBold"; }), 1100, 10);
    EXPECT_NEAR(timeOf([] { return Global::getAppLaunchCount() == "1"; }), 1350, 10);
    double splashEnd = timeOf(UMPLoadingScene::checkForLoadingActive);
    EXPECT_NEAR(splashEnd, 2000, 50);
    EXPECT_EQ(session.stage().childCount(), 1);
    EXPECT_NEAR(timeOf([] { return !theApp().getLocalizedGameText(1).empty(); }), splashEnd + 150, 10);
    // Together with the 150 ms above this is about 430 ms after the splash, when the loading scene
    // must still be up; 30 ms later it must be gone.
    session.wait(280ms);
    EXPECT_TRUE(UMPLoadingScene::checkForLoadingActive());
    session.wait(30ms);
    EXPECT_FALSE(UMPLoadingScene::checkForLoadingActive());

    EXPECT_TRUE(reachesAScreen(session));
    EXPECT_EQ(session.namesOf(Journal::Kind::Sound).at(0), "Vornhelm.mp3");
    EXPECT_THAT(session.errors(), IsEmpty());
}

// The screens that follow one another while nobody touches anything.
std::string screensPassed(Session& session)
{
    std::string screens;
    // The condition never holds, so the wait runs to its limit while the names are gathered. An
    // empty name is a suffix of any string and so is skipped, as is the screen that was added
    // last. A result looks like "IntroScreen Homescreen".
    session.waitUntil([&] {
        if (!screens.ends_with(session.screen()))
            screens += (screens.empty() ? "" : " ") + session.screen();
        return false;
    });
    return screens;
}

TEST(Startup, TakesTheRoadThatConsentAdvertsAndTheDeviceChoose)
{
    struct Road {
        const char* manufacturer;
        const char* showAds;
        const char* country;
        bool hasConsent;
        // The screens before the questionnaire of a first run, or the home screen of a later one.
        std::string leadsThrough;
    };
    // The first road, on Android with neither adverts nor consent, is the one that skips the
    // intro. Consent, adverts in the stored country "russia", or adverts on iOS lead through it.
    // The trailing space lets the name of the last screen be appended directly.
    const Road roads[]{
        {"Android Linux", "false", "", false, ""},
        {"Android Linux", "false", "", true, "IntroScreen "},
        {"Android Linux", "true", "", true, "IntroScreen "},
        {"Android Linux", "true", "russia", false, "IntroScreen "},
        {"iOS", "true", "", false, "IntroScreen "},
    };
    for (auto& road : roads) {
        // The index comes from the distance between addresses, so road has to stay a reference
        // into the array.
        SCOPED_TRACE("road " + std::to_string(&road - roads));
        Session session({
            .settings = nlohmann::json{{"device", {{"manufacturer", road.manufacturer}}}}.dump(),
            .prepare =
                [&](Runtime&, Platform& platform) {
                    platform.storage.open("UserDetails").setText("canShowAds", road.showAds);
                    platform.storage.open("is_russia").setText("countrydata", road.country);
                    platform.storage.open("UMPStatus").setFlag("status", road.hasConsent);
                },
        });
        EXPECT_EQ(screensPassed(session), road.leadsThrough + "Onboarding");
        // Makes the restart count as a later run, which ends at the home screen instead of the
        // questionnaire.
        theApp().markOnboardingDone();
        session.restart();
        EXPECT_EQ(screensPassed(session), road.leadsThrough + "Homescreen");
        EXPECT_FALSE(UMPLoadingScene::checkForLoadingActive());
        EXPECT_THAT(session.errors(), IsEmpty());
    }
}

TEST(Startup, GoesOnWithoutTheSplashButWaitsForTheFirstStage)
{
    // In turn: no file at all, a file that is not a movie, and a movie that is not the splash.
    for (std::string substitute : {"", "TitleText.json", "AppSWFs/LoadingScreen.movie"}) {
        SCOPED_TRACE("in the splash's place: " + substitute);
        TemporaryFolder few;
        Folder shipped(findApplicationFolder());
        Session session({.prepare = [&](Runtime&, Platform& platform) {
            platform.files.application = Folder(few.path());
            if (!substitute.empty())
                platform.files.application.write(splashMovie, *shipped.read(substitute));
        }});
        // The full folder returns as soon as the session exists, so the splash is what start-up
        // lacks and later files are found. The single error expected below depends on this.
        session.platform().files.application = shipped;

        // With its splash the app shows the loading scene near 2000 ms; without it the scene is
        // already up by now.
        session.wait(1800ms);
        EXPECT_TRUE(UMPLoadingScene::checkForLoadingActive());
        EXPECT_TRUE(reachesAScreen(session));
        EXPECT_THAT(session.errors(), SizeIs(1));
    }
}

TEST(Startup, ARestartFindsEveryStoredValueAndTheFirstRunLeavesNothingAlive)
{
    Session session({.language = "fr-FR"});
    // Both counts are taken on a fresh session and compared right after the restart, before new
    // screens add nodes of their own. A higher number then means that something of the first run
    // is still alive.
    int subscriptionsAtStart = Subscription::activeCount();
    int nodesAtStart = Node::liveCount();
    ASSERT_TRUE(reachesAScreen(session));
    EXPECT_EQ(storedObject("switch").text("play"), "on");
    theApp().setLanguage(33);
    theApp().setMusicOn(false);
    theApp().markOnboardingDone();
    // The category and puzzle must be set before gameCompleted, which files the achievement under
    // them as {"Cooking":{"soup":true}}.
    theApp().individualcatclicked = "Cooking";
    theApp().btnnumber = "soup";
    Global::saveAge_Gender("boy", "4-6");
    Global::markMatrixTutorialShown();
    Global::gameCompleted();

    session.restart();
    EXPECT_EQ(Subscription::activeCount(), subscriptionsAtStart);
    EXPECT_EQ(Node::liveCount(), nodesAtStart);
    // The chosen puzzle lives in memory and is not carried over.
    EXPECT_EQ(theApp().btnnumber, "");
    ASSERT_TRUE(reachesAScreen(session));
    EXPECT_EQ(theApp().language, "ru");
    EXPECT_FALSE(theApp().isMusicOn());
    EXPECT_TRUE(theApp().isOnboardingDone());
    EXPECT_TRUE(Global::isMatrixTutorialShown());
    EXPECT_EQ(Global::getGender() + Global::getAgeGroup(), "boy4-6");
    EXPECT_EQ(Global::getAppLaunchCount(), "2");
    EXPECT_EQ(Global::getAppOpenDay(), "1");
    EXPECT_EQ(storedObject("UserDetails").integer("gamesPlayed"), 1);
    EXPECT_EQ(storedObject("categoryAchievements").json("categories").dump(), R"({"Cooking":{"soup":true}})");
}

TEST(Startup, StoredNonsenseCountsAsAbsent)
{
    // Neither number is accepted as a language, nor is the text "7". The last value looks like
    // stored achievements from outside, but has a number where the puzzles of a category belong.
    for (auto nonsense : nlohmann::json::parse(R"([0, 43, "7", [1], {"Cooking": 5}])")) {
        SCOPED_TRACE(nonsense.dump());
        Session session({.language = "it", .prepare = [&](Runtime&, Platform& platform) {
                             platform.storage.open("setlanguageSharedObject").setJson("setlang", nonsense);
                             platform.storage.open("categoryAchievements").setJson("categories", nonsense);
                             for (auto* key : {"achievements", "categoriesPlayed", "lastLogin", "totalMinutes"})
                                 platform.storage.open("UserDetails").setJson(key, nonsense);
                         }});
        ASSERT_TRUE(reachesAScreen(session));
        // Makes the app read the damaged records back and update them, so that a wrong shape would
        // show up as an error.
        theApp().individualcatclicked = "Cooking";
        Global::categoryPlayed("Cooking");
        Global::gameCompleted();
        EXPECT_EQ(theApp().language, "it");
        EXPECT_THAT(session.errors(), IsEmpty());
    }
}

TEST(Startup, NoKeyOrIdentifierOfTheSettingsReachesTheLog)
{
    // The same word stands in for each value, so one search of the log covers them together.
    constexpr auto secrets = R"({
        "remote_config_project_id": "SECRET", "analytics_project_id": "SECRET", "android_application_id": "SECRET",
        "achievement_id_prefix": "SECRET", "sibling_package_id": "SECRET",
        "attribution": {"developer_key": "SECRET", "application_id": "SECRET"},
        "ads": {"banner_unit_id": "SECRET", "interstitial_unit_id": "SECRET", "native_unit_id": "SECRET",
                "second_network_app_key": "SECRET"}})";
    startLogging(Log::Level::Debug);
    internal::CaptureStderr();
    // Both networks get a turn, since the settings hold identifiers for each.
    for (auto network : {AdNetwork::Main, AdNetwork::Second}) {
        Session session(withAdverts(network, {.settings = secrets}));
        session.wait(10s);
        Global::gameCompleted();
        BimbleMoreApp::OpenMoreApp();
    }
    // The first half proves that the log was captured; without it an empty log would pass.
    EXPECT_THAT(internal::GetCapturedStderr(), AllOf(HasSubstr("HomeScreen_Shown"), Not(HasSubstr("SECRET"))));
    // Undoes the detailed level set above, so that tests that run later do not log at it.
    startLogging(Log::Level::Warning);
}

TEST(Startup, TheAppIsSilentInTheBackground)
{
    Session session;
    session.deactivate();
    EXPECT_EQ(session.runtime().masterVolume(), 0);
    session.activate();
    EXPECT_EQ(session.runtime().masterVolume(), 1);
}

TEST(Startup, AnErrorOnAScreenLeadsToAnother)
{
    Session session;
    ASSERT_TRUE(reachesAScreen(session));
    theApp().addSubcategoryScreen(1);
    session.wait(1s);
    // Runs through the runtime, so the failed lookup is handled by the app as an error of its own
    // and does not end the test.
    session.runtime().run([] { theStage().require<Container>("nothing"); });
    session.wait(1s);
    EXPECT_EQ(session.screen(), "SelectionScreen");
    EXPECT_THAT(session.errors(), SizeIs(1));
}

}
}
