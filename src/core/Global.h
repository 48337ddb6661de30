#pragma once

#include "core/Screens.h"
#include "runtime/Forward.h"
#include "runtime/Geometry.h"

#include <string>

namespace plinkwood {

class StoredObject;

// What the whole app shares: the stage's measures, where the user is, and the progress record.
class Global {
public:
    static Stage& _stage();
    // In stage units.
    static double _width();
    static double _height();
    // Rounded down to whole units.
    static double stageCenterX();
    static double stageCenterY();
    static Point stageCenter() { return {stageCenterX(), stageCenterY()}; }
    // By the screen's real diagonal.
    static bool isTabletFun();

    // Each screen and pop-up records itself once it is on show. The Back key goes by these two.
    static Screens currentScreen();
    static void setCurrentScreen(Screens);
    static Popups currentPopup();
    static void setCurrentPopup(Popups);

    // Whether the matrix game has shown its tutorial on this device.
    static bool isMatrixTutorialShown();
    static void markMatrixTutorialShown();

    // The rest reaches the games service, and is defined under services/.

    // Launches, days and games: ProgressRecord.cpp. `init` opens the record and counts this launch.
    static void init();
    static void checkDailyLogin();
    // Takes the category's English name.
    static void categoryPlayed(const std::string& category);
    // Counts the running game, under the category last tapped.
    static void gameCompleted();
    // As decimal text.
    static std::string getAppOpenDay();
    static std::string getAppLaunchCount();

    // PlayTime.cpp. A check saves the minutes played since the start of tracking, and applies the two play-time rules.
    static void startPlayTimeTracking();
    static void checkPlayTime();

    // The questionnaire's answers: ChildProfile.cpp. "boy" or "girl"; "0-2", "2-4", "4-6" or "6+"; empty when unknown.
    // The setters hold for this run only.
    static void setGender(std::string);
    static void setAgeGroup(std::string);
    static void saveAge_Gender(const std::string& gender, const std::string& ageGroup);
    static std::string getGender();
    static std::string getAgeGroup();
};

}
