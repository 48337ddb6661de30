/*
 * Connects the player to the games service and passes achievement calls on to it. Start-up
 * branches on the service's availability: an available one is initialised, and its callback signs
 * the player in once that has succeeded. The achievement calls ask the service afresh whether
 * somebody is signed in, so no sign-in state is held here.
 */
#include "services/LevelUP.h"

#include "core/PlatformAccess.h"
#include "platform/kits/GamesServiceKit.h"
#include "runtime/Log.h"
#include "services/AchievementsScreen.h"

namespace plinkwood {

namespace {

GamesServiceKit& service()
{
    return *theKits().gamesService;
}

}

void LevelUP::init()
{
    switch (service().availability()) {
    case GamesServiceKit::Availability::Unsupported:
        Log::debug("Game Services not supported");
        break;
    case GamesServiceKit::Availability::Unavailable:
        Log::debug("Google Play Services unavailable");
        break;
    case GamesServiceKit::Availability::UserCanResolve:
        service().showErrorDialog();
        break;
    case GamesServiceKit::Availability::Available:
        // On any outcome but success, no sign-in is attempted from here.
        service().initialise(appScope(), [this](GamesServiceKit::Outcome outcome) {
            if (outcome == GamesServiceKit::Outcome::Succeeded)
                signIn();
        });
        break;
    }
}

void LevelUP::signIn()
{
    if (!service().isSignedIn())
        service().signIn(appScope());
}

void LevelUP::unlockAchievement(const std::string& id)
{
    if (!service().isSignedIn())
        Log::debug("Player not signed in");
    else if (service().supportsAchievements())
        service().unlock(id);
}

void LevelUP::showAchievements()
{
    if (service().isSignedIn())
        service().showAchievements([](auto& unlockedIds) { AchievementsScreen::getInstance().show(unlockedIds); });
}

}
