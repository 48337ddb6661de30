/*
 * Sends the journey, category and game events through FirebaseHandler. A start call stores a Visit
 * with its name and the current time, and the matching fire call turns the time since then into a
 * bracket label. Category and game have separate slots, so they can run side by side.
 */
#include "services/FirebaseEventHandler.h"

#include "core/Singletons.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "services/FirebaseHandler.h"

namespace plinkwood {

namespace {

using Events = FirebaseHandler::Events;
using Params = FirebaseHandler::Params;

struct Bracket {
    long mostSeconds;
    std::string_view label;
};

// Must stay in ascending order, as getTimeBracket takes the first entry whose bound is not
// exceeded. Bounds are inclusive: 15 gives "0-15 sec", 16 gives "15-30 sec", and 3601 runs past
// the table to "60 min+".
constexpr Bracket brackets[]{
    {15, "0-15 sec"},
    {30, "15-30 sec"},
    {60, "30-60 sec"},
    {300, "1-5 min"},
    {600, "5-10 min"},
    {900, "10-15 min"},
    {1200, "15-20 min"},
    {1800, "20-30 min"},
    {2700, "30-45 min"},
    {3600, "45-60 min"},
};

struct Visit {
    std::string playTime() const
    {
        // Rounded down to whole seconds, so 15.9 s still counts as 15 and falls in the first
        // bracket.
        auto duration = std::chrono::floor<std::chrono::seconds>(theRuntime().now() - start);
        return std::string(FirebaseEventHandler::getTimeBracket(duration.count()));
    }

    std::string name;
    // Taken when the Visit is constructed, which is what starts the timer.
    Millis start = theRuntime().now();
};

struct Visits {
    std::optional<Visit> category;
    std::optional<Visit> game;
};

}

void FirebaseEventHandler::fireUserJourneyEvent(const std::string& state)
{
    FirebaseHandler::fireEvent(Events::USER_JOURNEY, {{Params::STATE_REACHED, state}});
}

void FirebaseEventHandler::startCategoryTimer(std::string englishTitle)
{
    singleton<Visits>().category = Visit{std::move(englishTitle)};
}

void FirebaseEventHandler::fireCategoryData()
{
    if (auto& visit = singleton<Visits>().category)
        FirebaseHandler::fireEvent(
            Events::CATEGORY_DATA, {{Params::CATEGORY_NAME, visit->name}, {Params::PLAY_TIME, visit->playTime()}});
    else
        Log::debug("m_categoryStartTime IS NULL");
}

void FirebaseEventHandler::startGameTimer(std::string swfName)
{
    singleton<Visits>().game = Visit{std::move(swfName)};
}

void FirebaseEventHandler::fireGameData()
{
    if (auto& visit = singleton<Visits>().game)
        FirebaseHandler::fireEvent(
            Events::GAME_DATA, {{Params::GAME_NAME, visit->name}, {Params::PLAY_TIME, visit->playTime()}});
    else
        Log::debug("m_GameStartTime is NULL");
}

std::string_view FirebaseEventHandler::getTimeBracket(long wholeSeconds)
{
    for (auto& bracket : brackets) {
        if (wholeSeconds <= bracket.mostSeconds)
            return bracket.label;
    }
    return "60 min+";
}

}
