#pragma once

#include <string_view>

namespace plinkwood {

enum class Screens {
    NONE, // during start-up, and while the next screen loads
    HOMESCREEN,
    SELECTION_SCREEN,    // the categories
    SUBSELECTION_SCREEN, // a game list
    SUBCATEGORY_SCREEN,
    GAMESCREEN,
    PREHOMESCREEN,
    INTROVIDEO,
    ONBOARDING, // the parent questionnaire
    SETTINGSCREEN,
};

enum class Popups { NONE, APP_EXIT, GAME_EXIT, RATEUS, FEEDBACK, PARENTAL_LOCK, NATIVE_POPUP };

// As in "Homescreen" or "AppExitPopup"; empty for NONE.
std::string_view identifierOf(Screens);
std::string_view identifierOf(Popups);

}
