/*
 * Keeps the progress counters in the stored record and unlocks achievements that depend on them.
 * `init` brings the launch counters, missing defaults and login streak up to date before it starts
 * the play-time tracking; later calls report categories played and games completed. The games
 * completed in each category live in a second stored object, and a few counts for this run are
 * held in memory.
 */
#include "core/CatalogueShape.h"
#include "core/Global.h"
#include "core/PlatformAccess.h"
#include "core/activities_MainDoc.h"
#include "services/Achievements.h"
#include "services/LocalDate.h"
#include "services/UserDetails.h"

#include <nlohmann/json.hpp>

namespace plinkwood {

namespace {

using Json = nlohmann::json;

struct ThisRun {
    int sessionGames = 0;
    int launchDay = 0;
    int launchCount = 0;
};

ThisRun& thisRun()
{
    return singleton<ThisRun>();
}

StoredObject& categoryAchievements()
{
    return storedObject("categoryAchievements");
}

int count(std::string_view key)
{
    return userDetails().integer(key).value_or(0);
}

int increment(std::string_view key)
{
    // Capping at one below the maximum before adding keeps a full counter at the maximum instead
    // of overflowing.
    userDetails().setInteger(key, std::min(count(key), std::numeric_limits<int>::max() - 1) + 1);
    return count(key);
}

void setUpLaunchDays()
{
    auto key = dayKey(today());
    // Comparing for inequality counts a new day whenever the date has changed, while a second
    // launch on the same day adds nothing.
    if (!userDetails().integer("launchDay") || userDetails().text("lastLaunchDate") != key) {
        increment("launchDay");
        userDetails().setText("lastLaunchDate", key);
    }
    thisRun().launchDay = count("launchDay");
}

void setUpLaunchCount()
{
    thisRun().launchCount = increment("launchCount");
}

void writeDefaults()
{
    auto& record = userDetails();
    for (auto* key : {"gamesPlayed", "gamesInRow", "loginStreak"})
        record.setInteger(key, count(key));
    record.setNumber("totalMinutes", record.number("totalMinutes").value_or(0));
    for (auto* key : {"categoriesPlayed", "categoriesCompleted", "achievements"})
        record.setJson(key, asMap(record.json(key)));
    categoryAchievements().setJson("categories", asMap(categoryAchievements().json("categories")));
}

void updateLoginStreak()
{
    auto lastLogin = userDetails().text("lastLogin").value_or("");
    auto lastDate = parseDateText(lastLogin);
    // With a last login of 2026-01-05, the 6th gives 1 and extends the streak, and the 7th gives 2
    // and restarts it at 1. The same day, an earlier one, or text that cannot be parsed leaves the
    // streak as it is.
    auto daysSince = lastDate ? (today() - *lastDate).count() : 0;
    if (lastLogin.empty() || daysSince > 1)
        userDetails().setInteger("loginStreak", 1);
    else if (daysSince == 1)
        increment("loginStreak");
    userDetails().setText("lastLogin", dateText(today()));
}

void checkCategoryAchievements(const Json& categories)
{
    // The catalogue says how many different games complete each category; the record keeps them by English name.
    const auto& totals = CatalogueShape::getInstance().categories;
    std::size_t played = 0;
    std::size_t completed = 0;
    for (const auto& category : totals) {
        auto name = theApp().get_RefinedCatBtnName_English(category.label);
        auto games = asMap(categories.value(name, Json{})).size();
        played += games > 0;
        completed += games >= static_cast<std::size_t>(category.games);
    }
    if (played >= 2)
        unlock(ACH_TWO_CATEGORIES);
    if (completed >= 2)
        unlock(ACH_02_CATEGORIES_COMPLETED);
    if (completed >= 3)
        unlock(ACH_03_CATEGORIES_COMPLETED);
    // Without the test for empty, a catalogue with no categories would match 0 with 0.
    if (!totals.empty() && completed == totals.size())
        unlock(ACH_ALL_CATEGORIES_COMPLETED);
}

void categoryGameCompleted(const std::string& category, const std::string& gameId)
{
    auto categories = asMap(categoryAchievements().json("categories"));
    // The first game in a category finds null here, which `asMap` turns into an empty map. A
    // repeated game id sets the same entry again, so the map's size counts different games.
    categories[category] = asMap(categories[category]);
    categories[category][gameId] = true;
    // Has to run before the map is moved into the record.
    checkCategoryAchievements(categories);
    categoryAchievements().setJson("categories", std::move(categories));
    categoryAchievements().flush();
}

}

void Global::init()
{
    setUpLaunchDays();
    setUpLaunchCount();
    writeDefaults();

    checkDailyLogin();
    startPlayTimeTracking();
    categoryAchievements().flush();
}

void Global::checkDailyLogin()
{
    updateLoginStreak();
    if (count("loginStreak") >= 2)
        unlock(ACH_02DAYS_STREAK);
    if (count("loginStreak") >= 7)
        unlock(ACH_07DAYS_STREAK);
    userDetails().flush();
}

void Global::categoryPlayed(const std::string& category)
{
    if (category.empty())
        return;
    markInUserDetails("categoriesPlayed", category);
    if (userDetails().json("categoriesPlayed").size() >= 2)
        unlock(ACH_TWO_CATEGORIES);
}

void Global::gameCompleted()
{
    int gamesPlayed = increment("gamesPlayed");
    increment("gamesInRow");

    if (theApp().individualcatclicked != "Free" && theApp().individualcatclicked != "free")
        categoryGameCompleted(theApp().individualcatclicked, theApp().btnnumber);

    if (gamesPlayed == 1)
        unlock(ACH_FIRST_GAME);
    if (gamesPlayed == 100)
        unlock(ACH_100_GAMES);
    // Counts this run's games in memory, so a restart begins again at 0; the stored `gamesInRow`
    // plays no part.
    if (++thisRun().sessionGames >= 7)
        unlock(ACH_07_GAMES_ROW);
    userDetails().flush();
}

std::string Global::getAppOpenDay()
{
    return std::to_string(thisRun().launchDay);
}

std::string Global::getAppLaunchCount()
{
    return std::to_string(thisRun().launchCount);
}

}
