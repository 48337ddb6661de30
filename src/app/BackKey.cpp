/*
 * Decides what the Back key does, and handles the app's coming to the front and leaving it.
 * `onDeviceBack` asks from the topmost layer down: loading screen or advert, achievements, film,
 * pop-up, and last the current screen. The first layer that is open uses up the press, so one
 * press never closes two things.
 */
#include "app/AppDocument.h"
#include "core/Global.h"
#include "core/PlatformAccess.h"
#include "engine/GameManager.h"
#include "popups/FeedBackPopup.h"
#include "popups/GameExitPopup.h"
#include "popups/NativePopup.h"
#include "popups/ParentalGateHandler.h"
#include "popups/RateUsPopup.h"
#include "popups/SettingPopup.h"
#include "promotion/DynamicMoreAppsAmazon.h"
#include "promotion/ExitPopupWithMoreApps.h"
#include "promotion/PromoFilm.h"
#include "runtime/Runtime.h"
#include "screens/SelectionScreen_Refined.h"
#include "screens/SubSelectionScreen.h"
#include "screens/SubcategoryColorful.h"
#include "services/AchievementsScreen.h"
#include "services/Adverts.h"
#include "services/LoadingScreenGP.h"

namespace plinkwood {

namespace {

constexpr int pressesToQuitPreHomeScreen = 2;

// Closes the pop-up in the way its own class provides. For the two that ask a question, Back
// counts as a no.
void closePopup(Popups popup)
{
    switch (popup) {
    case Popups::APP_EXIT:
        ExitPopupWithMoreApps::destroyOnDeviceBack();
        break;
    case Popups::RATEUS:
        RateUsPopup::getInstance().RateUsDestroy();
        break;
    case Popups::FEEDBACK:
        FeedBackPopup::getInstance().FeedBackClose();
        break;
    case Popups::PARENTAL_LOCK:
        ParentalGateHandler::GetInstance().RemoveParentalGate();
        break;
    case Popups::GAME_EXIT:
        GameExitPopup::getInstance().onNo();
        break;
    case Popups::NATIVE_POPUP:
        NativePopup::getInstance().onNo();
        break;
    case Popups::NONE:
        break;
    }
}

}

void AppDocument::onDeviceBack()
{
    // The press is swallowed here, so nothing beneath a loading screen or an advert reacts to it.
    if (LoadingScreenGP::isLoadingScreenOnStage() || Adverts::isInterstitialOnScreen())
        return;
    if (auto& achievements = AchievementsScreen::getInstance(); achievements.isOpen()) {
        achievements.removeAllStuff();
        return;
    }
    if (auto& film = PromoFilm::getInstance(); film.isOpen()) {
        film.onClickMoreAppCloseBtn();
        return;
    }
    if (Global::currentPopup() != Popups::NONE) {
        closePopup(Global::currentPopup());
        return;
    }

    switch (Global::currentScreen()) {
    case Screens::PREHOMESCREEN:
        // The first press only counts and the second quits. The test is for equality, so a third
        // would not ask again.
        if (++exitCountPreHomescreen == pressesToQuitPreHomeScreen)
            thePlatform().device->quit();
        break;
    case Screens::HOMESCREEN:
        // `hideWebPage` tells whether there was a page to hide; if so, the press is spent on that.
        // The exit pop-up comes only when there is no column or no page.
        if (auto& column = DynamicMoreAppsAmazon::current(); !column || !column->hideWebPage())
            ExitPopupWithMoreApps::show();
        break;
    case Screens::SELECTION_SCREEN:
        SelectionScreen_Refined::getInstance().onHomeBtnClick();
        break;
    case Screens::SUBCATEGORY_SCREEN:
        SubcategoryColorful::getInstance().onBackBtnClick();
        break;
    case Screens::SUBSELECTION_SCREEN:
        SubSelectionScreen::getInstance().onBackBtnClick();
        break;
    case Screens::GAMESCREEN:
        GameManager::getInstance().onBackBtnClick();
        break;
    case Screens::SETTINGSCREEN:
        SettingPopup::getInstance().onHomeBtnClick();
        break;
    // Back does nothing on these screens.
    case Screens::ONBOARDING:
    case Screens::INTROVIDEO:
    case Screens::NONE:
        break;
    }
}

void AppDocument::handleActivate()
{
    // Undoes the muting of `handleDeactivate`, and asks the device again to stay awake each time
    // the app comes to the front.
    theRuntime().setMasterVolume(1);
    thePlatform().device->keepAwake();
}

void AppDocument::handleDeactivate()
{
    theRuntime().setMasterVolume(0);
    // The system may end an app in the background without a word.
    Global::checkPlayTime();
}

}
