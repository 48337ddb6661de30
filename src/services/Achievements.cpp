/*
 * Keeps the record of earned achievements and passes new ones on to the games service. The same
 * prefixed id serves both, and unlock asks isHeld first, so an achievement already in the record
 * goes no further.
 */
#include "services/Achievements.h"

#include "core/PlatformAccess.h"
#include "core/activities_MainDoc.h"
#include "runtime/Log.h"
#include "services/LevelUP.h"
#include "services/UserDetails.h"

#include <nlohmann/json.hpp>

namespace plinkwood {

std::string Achievement::id() const
{
    return thePlatform().settings.text("achievement_id_prefix") + "achievement_" + std::string(name);
}

std::string Achievement::title() const
{
    return theApp().getButtonText("Achievement_" + std::string(name));
}

bool isHeld(Achievement achievement)
{
    return asMap(userDetails().json("achievements"))[achievement.id()] == true;
}

void unlock(Achievement achievement)
{
    if (isHeld(achievement))
        return;
    // Recorded before the call below, so that a throwing service still leaves it held.
    markInUserDetails("achievements", achievement.id());
    try {
        LevelUP::getInstance().unlockAchievement(achievement.id());
    } catch (const std::exception& error) {
        Log::warning("The games service failed to unlock an achievement: {}", error.what());
    }
}

}
