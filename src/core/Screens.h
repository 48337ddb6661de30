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

// The name of the container that a screen puts on the stage. There is never more than one.
inline constexpr auto screenContainerName = "screen";

enum class Popups { NONE, APP_EXIT, GAME_EXIT, RATEUS, FEEDBACK, PARENTAL_LOCK, NATIVE_POPUP };

// As in "Homescreen" or "AppExitPopup"; empty for NONE.
std::string_view identifierOf(Screens);
std::string_view identifierOf(Popups);

}
