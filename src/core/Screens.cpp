/*
 * Maps screens and pop-ups to their identifying names, with one switch for each enum. The views
 * point at string literals, so they stay valid for as long as the program runs.
 */
#include "core/Screens.h"

namespace plinkwood {

std::string_view identifierOf(Screens screen)
{
    // Without a default label, a compiler that warns about unhandled enumerators can point out a
    // new screen that has no name here.
    switch (screen) {
    case Screens::HOMESCREEN:
        return "Homescreen";
    case Screens::SELECTION_SCREEN:
        return "SelectionScreen";
    case Screens::SUBSELECTION_SCREEN:
        return "SubSelectionScreen";
    case Screens::SUBCATEGORY_SCREEN:
        return "SubCategoryScreen";
    case Screens::GAMESCREEN:
        return "GameScreen";
    case Screens::PREHOMESCREEN:
        return "PreHomeScreen";
    case Screens::INTROVIDEO:
        // The name does not follow the enumerator, so it cannot be derived from it.
        return "IntroScreen";
    case Screens::ONBOARDING:
        return "Onboarding";
    case Screens::SETTINGSCREEN:
        return "SettingScreen";
    case Screens::NONE:
        break;
    }
    return "";
}

std::string_view identifierOf(Popups popup)
{
    switch (popup) {
    case Popups::APP_EXIT:
        return "AppExitPopup";
    case Popups::GAME_EXIT:
        return "GameExitPopup";
    case Popups::RATEUS:
        return "RateUsPopup";
    case Popups::FEEDBACK:
        return "FeedBackPopup";
    case Popups::PARENTAL_LOCK:
        return "ParentalLockPopup";
    case Popups::NATIVE_POPUP:
        return "NativePopup";
    case Popups::NONE:
        break;
    }
    return "";
}

}
