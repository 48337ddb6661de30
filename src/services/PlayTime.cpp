/*
 * Adds the minutes played to the stored total and unlocks the two time achievements. A repeating
 * timer runs the check, which moves `countedUntil` forward so that no stretch is counted twice,
 * and the timer ends once both achievements are held.
 */
#include "core/Global.h"
#include "core/Singletons.h"
#include "runtime/Runtime.h"
#include "services/Achievements.h"
#include "services/UserDetails.h"

#include <utility>

namespace plinkwood {

namespace {

using Minutes = std::chrono::duration<double, std::ratio<60>>;

constexpr Millis playTimePeriod = 5s;

struct PlayTime {
    // None until the record has been opened.
    std::optional<Millis> sessionStart;
    // Up to when the run's minutes are in `totalMinutes`.
    Millis countedUntil{0};
    Handle playTimeTimer;
};

bool areTimeAchievementsHeld()
{
    return isHeld(ACH_15_MINUTES) && isHeld(ACH_60_MINUTES);
}

void stopPlayTimeTracking()
{
    singleton<PlayTime>().playTimeTimer.cancel();
}

}

void Global::startPlayTimeTracking()
{
    auto& run = singleton<PlayTime>();
    run.sessionStart = run.countedUntil = theRuntime().now();
    if (!areTimeAchievementsHeld())
        run.playTimeTimer = appScope().every(playTimePeriod, checkPlayTime);
}

void Global::checkPlayTime()
{
    auto& run = singleton<PlayTime>();
    if (!run.sessionStart)
        return;

    Millis now = theRuntime().now();
    // `exchange` hands back the old mark while setting the new one. With 12 minutes stored and 5
    // seconds since the last check, the total becomes about 12.083.
    Minutes total
        = Minutes{userDetails().number("totalMinutes").value_or(0)} + (now - std::exchange(run.countedUntil, now));
    userDetails().setNumber("totalMinutes", total.count());
    userDetails().flush();

    // Measures the current run alone, whereas the 60 minutes below add up over runs.
    if (now - *run.sessionStart >= 15min)
        unlock(ACH_15_MINUTES);
    if (total >= 60min)
        unlock(ACH_60_MINUTES);
    if (areTimeAchievementsHeld())
        stopPlayTimeTracking();
}

}
