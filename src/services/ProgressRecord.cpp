#include "core/Global.h"
#include "core/PlatformAccess.h"
#include "core/activities_MainDoc.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "services/Achievements.h"
#include "services/LevelUP.h"
#include "services/LocalDate.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace plinkwood {

namespace {

using Json = nlohmann::json;
using Minutes = std::chrono::duration<double, std::ratio<60>>;

constexpr Millis playTimePeriod = 5s;

// How many different games complete each category.
constexpr std::pair<const char*, std::size_t> categoryTotals[]{
    {"Cooking", 99},
    {"Puzzles", 372},
    {"Profession", 153},
    {"Motor Skills", 259},
    {"Coloring", 159},
    {"Sorting Skills", 188},
    {"Cleaning", 142},
    {"Fun Games", 103},
};

struct ThisRun {
    // None until the record has been opened.
    std::optional<Millis> sessionStart;
    // Up to when the run's minutes are in `totalMinutes`.
    Millis countedUntil{0};
    int sessionGames = 0;
    Handle playTimeTimer;
    int launchDay = 0;
    int launchCount = 0;
    std::string gender;
    std::string ageGroup;
};

ThisRun& thisRun()
{
    return singleton<ThisRun>();
}

StoredObject& userDetails()
{
    return storedObject("UserDetails");
}

StoredObject& categoryAchievements()
{
    return storedObject("categoryAchievements");
}

LocalDate today()
{
    return localDateOf(theRuntime().clock().calendarTime());
}

Json asMap(const Json& value)
{
    return value.is_object() ? value : Json::object();
}

int count(std::string_view key)
{
    return userDetails().integer(key).value_or(0);
}

int increment(std::string_view key)
{
    userDetails().setInteger(key, std::min(count(key), std::numeric_limits<int>::max() - 1) + 1);
    return count(key);
}

void mark(std::string_view mapKey, const std::string& name)
{
    auto map = asMap(userDetails().json(mapKey));
    map[name] = true;
    userDetails().setJson(mapKey, std::move(map));
    userDetails().flush();
}

bool isHeld(Achievement achievement)
{
    return asMap(userDetails().json("achievements"))[achievement.id()] == true;
}

// The service is told once, and never again if it was not listening.
void unlock(Achievement achievement)
{
    if (isHeld(achievement))
        return;
    mark("achievements", achievement.id());
    try {
        LevelUP::getInstance().unlockAchievement(achievement.id());
    } catch (const std::exception& error) {
        Log::warning("The games service failed to unlock an achievement: {}", error.what());
    }
}

bool areTimeAchievementsHeld()
{
    return isHeld(ACH_15_MINUTES) && isHeld(ACH_60_MINUTES);
}

void startPlayTimeTracking()
{
    thisRun().playTimeTimer = appScope().every(playTimePeriod, Global::checkPlayTime);
}

void stopPlayTimeTracking()
{
    thisRun().playTimeTimer.cancel();
}

void setUpLaunchDays()
{
    auto key = dayKey(today());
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
    auto daysSince = lastDate ? (today() - *lastDate).count() : 0;
    if (lastLogin.empty() || daysSince > 1)
        userDetails().setInteger("loginStreak", 1);
    else if (daysSince == 1)
        increment("loginStreak");
    userDetails().setText("lastLogin", dateText(today()));
}

void checkCategoryAchievements(const Json& categories)
{
    std::size_t played = 0;
    std::size_t completed = 0;
    for (auto [name, total] : categoryTotals) {
        auto games = asMap(categories.value(name, Json{})).size();
        played += games > 0;
        completed += games >= total;
    }
    if (played >= 2)
        unlock(ACH_TWO_CATEGORIES);
    if (completed >= 2)
        unlock(ACH_02_CATEGORIES_COMPLETED);
    if (completed >= 3)
        unlock(ACH_03_CATEGORIES_COMPLETED);
    if (completed == std::size(categoryTotals))
        unlock(ACH_ALL_CATEGORIES_COMPLETED);
}

void categoryGameCompleted(const std::string& category, const std::string& gameId)
{
    auto categories = asMap(categoryAchievements().json("categories"));
    categories[category] = asMap(categories[category]);
    categories[category][gameId] = true;
    checkCategoryAchievements(categories);
    categoryAchievements().setJson("categories", std::move(categories));
    categoryAchievements().flush();
}

std::string answer(std::string& inMemory, std::string_view key)
{
    if (inMemory.empty())
        inMemory = userDetails().text(key).value_or("");
    return inMemory;
}

}

void Global::init()
{
    setUpLaunchDays();
    setUpLaunchCount();
    writeDefaults();

    auto& run = thisRun();
    run.sessionStart = run.countedUntil = theRuntime().now();
    checkDailyLogin();
    if (!areTimeAchievementsHeld())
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

void Global::checkPlayTime()
{
    auto& run = thisRun();
    if (!run.sessionStart)
        return;

    Millis now = theRuntime().now();
    Minutes total
        = Minutes{userDetails().number("totalMinutes").value_or(0)} + (now - std::exchange(run.countedUntil, now));
    userDetails().setNumber("totalMinutes", total.count());
    userDetails().flush();

    if (now - *run.sessionStart >= 15min)
        unlock(ACH_15_MINUTES);
    if (total >= 60min)
        unlock(ACH_60_MINUTES);
    if (areTimeAchievementsHeld())
        stopPlayTimeTracking();
}

void Global::categoryPlayed(const std::string& category)
{
    if (category.empty())
        return;
    mark("categoriesPlayed", category);
    if (userDetails().json("categoriesPlayed").size() >= 2)
        unlock(ACH_TWO_CATEGORIES);
}

void Global::gameCompleted()
{
    int gamesPlayed = increment("gamesPlayed");
    increment("gamesInRow");

    auto& app = activities_MainDoc::getInstance();
    if (app.individualcatclicked != "Free" && app.individualcatclicked != "free")
        categoryGameCompleted(app.individualcatclicked, app.btnnumber);

    if (gamesPlayed == 1)
        unlock(ACH_FIRST_GAME);
    if (gamesPlayed == 100)
        unlock(ACH_100_GAMES);
    if (++thisRun().sessionGames >= 7)
        unlock(ACH_07_GAMES_ROW);
    userDetails().flush();
}

void Global::setGender(std::string gender)
{
    thisRun().gender = std::move(gender);
}

void Global::setAgeGroup(std::string ageGroup)
{
    thisRun().ageGroup = std::move(ageGroup);
}

void Global::saveAge_Gender(const std::string& gender, const std::string& ageGroup)
{
    setGender(gender);
    setAgeGroup(ageGroup);
    userDetails().setText("gender", gender);
    userDetails().setText("ageGroup", ageGroup);
    userDetails().flush();
}

std::string Global::getGender()
{
    return answer(thisRun().gender, "gender");
}

std::string Global::getAgeGroup()
{
    return answer(thisRun().ageGroup, "ageGroup");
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
