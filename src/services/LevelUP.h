#pragma once

#include "core/Singletons.h"

#include <string>

namespace plinkwood {

// The connection to the games service.
class LevelUP {
public:
    static LevelUP& getInstance() { return singleton<LevelUP>(); }

    // Starts the service, which then signs the player in.
    void init();
    void signIn();

    // Both do nothing while nobody is signed in; an achievement is not kept for later.
    void unlockAchievement(const std::string& id);
    void showAchievements();
};

}
