#include "core/CatalogueShape.h"
#include "core/Global.h"
#include "core/PlatformAccess.h"
#include "core/activities_MainDoc.h"
#include "platform/kits/GamesServiceKit.h"
#include "playtest/Session.h"
#include "runtime/Clip.h"
#include "services/Achievements.h"
#include "services/AchievementsScreen.h"
#include "services/LevelUP.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace plinkwood {
namespace {

using namespace testing;
using namespace std::chrono;

constexpr Millis startUp = 3s;

// Signs in when the test says so.
struct ScriptedGamesService final : GamesServiceKit {
    void initialise(Scope&, std::function<void(Outcome)>) override {}
    void signIn(Scope&) override {}
    bool isSignedIn() const override { return signedIn; }
    void unlock(const std::string& id) override { unlocked.push_back(id); }
    void showAchievements(const PlainScreen&) override {}

    bool signedIn = true;
    std::vector<std::string> unlocked;
};

class ProgressRecordTest : public Test {
protected:
    ProgressRecordTest() { session.wait(startUp); }

    std::vector<std::string> takeUnlocked() { return std::exchange(service->unlocked, {}); }

    std::shared_ptr<ScriptedGamesService> service = std::make_shared<ScriptedGamesService>();
    Session session{{.prepare = [this](Runtime&, Platform& platform) {
        platform.kits = std::make_shared<Kits>(Kits{.gamesService = service});
    }}};
};

void complete(const std::string& category, int firstGame, int lastGame)
{
    auto& app = theApp();
    app.individualcatclicked = category;
    for (int game = firstGame; game <= lastGame; ++game) {
        app.btnnumber = "game" + std::to_string(game);
        Global::gameCompleted();
    }
}

TEST_F(ProgressRecordTest, GamesAndCategoriesUnlockEachAchievementOnce)
{
    complete("Cooking", 1, 6);
    EXPECT_THAT(takeUnlocked(), ElementsAre(ACH_FIRST_GAME.id()));
    complete("Cooking", 7, 99);
    EXPECT_THAT(takeUnlocked(), ElementsAre(ACH_07_GAMES_ROW.id()));
    complete("Free", 1, 1);
    EXPECT_THAT(takeUnlocked(), ElementsAre(ACH_100_GAMES.id()));
    complete("Fun Games", 1, 102);
    complete("Fun Games", 1, 1);
    EXPECT_THAT(takeUnlocked(), ElementsAre(ACH_TWO_CATEGORIES.id()));
    complete("Fun Games", 103, 103);
    EXPECT_THAT(takeUnlocked(), ElementsAre(ACH_02_CATEGORIES_COMPLETED.id()));
    complete("Cleaning", 1, 142);
    EXPECT_THAT(takeUnlocked(), ElementsAre(ACH_03_CATEGORIES_COMPLETED.id()));
}

TEST_F(ProgressRecordTest, TheCatalogueCompletesEachCategoryByItsEnglishNameAtItsTotal)
{
    std::map<std::string, int> totals;
    for (const CatalogueCategory& category : CatalogueShape::getInstance().categories)
        totals[theApp().get_RefinedCatBtnName_English(category.label)] = category.games;
    const std::map<std::string, int> expected{{"Cooking", 99}, {"Puzzles", 372}, {"Profession", 153},
        {"Motor Skills", 259}, {"Coloring", 159}, {"Sorting Skills", 188}, {"Cleaning", 142}, {"Fun Games", 103}};
    EXPECT_EQ(totals, expected);
}

TEST_F(ProgressRecordTest, WhatIsMetWhileSignedOutIsRecordedAndNeverSent)
{
    service->signedIn = false;
    Global::categoryPlayed("Cooking");
    Global::categoryPlayed("Puzzles");
    service->signedIn = true;
    Global::categoryPlayed("Cleaning");
    EXPECT_TRUE(storedObject("UserDetails").json("achievements").contains(ACH_TWO_CATEGORIES.id()));
    EXPECT_THAT(takeUnlocked(), IsEmpty());
}

TEST_F(ProgressRecordTest, EveryMinuteOfEveryRunCountsOnce)
{
    Global::checkPlayTime();
    storedObject("UserDetails").setNumber("totalMinutes", 43);
    session.wait(14min);
    session.deactivate();
    session.activate();
    EXPECT_THAT(takeUnlocked(), IsEmpty());
    session.wait(1min + 6s);
    EXPECT_THAT(takeUnlocked(), ElementsAre(ACH_15_MINUTES.id()));

    double played = (session.now() - startUp) / 1min;
    session.restart(5h);
    EXPECT_NEAR(*storedObject("UserDetails").number("totalMinutes"), 43 + played, 1e-3);
    session.wait(100s);
    EXPECT_THAT(takeUnlocked(), IsEmpty());
    session.wait(20s);
    EXPECT_THAT(takeUnlocked(), ElementsAre(ACH_60_MINUTES.id()));
}

class CentralEuropeanTime {
public:
    CentralEuropeanTime()
    {
        if (auto* zone = std::getenv("TZ"))
            m_before = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }

    ~CentralEuropeanTime()
    {
        m_before ? setenv("TZ", m_before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_before;
};

TEST(LoginStreak, CountsCalendarDaysAcrossDaylightSavingTime)
{
    struct Case {
        const char* what;
        system_clock::time_point firstLaunch;
        hours pause;
        int streak;
        const char* launchDays;
    };
    const Case cases[]{
        {"just after a day of 23 hours", sys_days{2026y / 3 / 29} + 10h + 30min, 12h, 2, "2"},
        {"late on a day of 25 hours", sys_days{2026y / 10 / 25} + 10h + 30min, 12h, 1, "1"},
        {"a day left out", sys_days{2026y / 6 / 1} + 10h, 48h, 1, "2"},
    };
    CentralEuropeanTime zone;
    for (auto& each : cases) {
        Session session({.calendarStart = each.firstLaunch});
        session.wait(startUp);
        session.restart(each.pause);
        session.wait(startUp);
        EXPECT_EQ(storedObject("UserDetails").integer("loginStreak"), each.streak) << each.what;
        EXPECT_EQ(Global::getAppOpenDay(), each.launchDays) << each.what;
        EXPECT_EQ(storedObject("localGamesService").json("unlocked").size(), each.streak == 2 ? 1u : 0u) << each.what;
    }
}

TEST(AchievementsScreen, ShowsWhatIsUnlockedTakesEveryTouchAndCloses)
{
    Session session;
    session.wait(startUp);
    Global::gameCompleted();
    session.restart();
    session.wait(2 * startUp);
    auto screenBelow = session.screen();
    auto open = [&]() -> Clip& {
        LevelUP::getInstance().showAchievements();
        session.wait(100ms);
        return session.stage().children().back()->as<Container>()->require("page");
    };

    Clip& page = open();
    EXPECT_EQ(page.require(ACH_FIRST_GAME.name).require("medal").label(), "unlocked");
    EXPECT_EQ(page.require(ACH_100_GAMES.name).require("medal").label(), "locked");
    session.tap({640, 430});
    session.wait(2s);
    ASSERT_TRUE(AchievementsScreen::getInstance().isOpen());
    session.tap(page.require<Container>("closeButton").stagePosition());
    EXPECT_FALSE(AchievementsScreen::getInstance().isOpen());

    open();
    session.back();
    session.wait(1s);
    EXPECT_FALSE(AchievementsScreen::getInstance().isOpen());
    EXPECT_EQ(session.screen() + session.popup(), screenBelow);
    EXPECT_THAT(session.errors(), IsEmpty());
}

}
}
