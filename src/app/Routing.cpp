/*
 * Takes the app from one screen to the next. The methods that open a screen first call
 * leaveScreenFor, which records the destination and tears down whatever may be up, so a caller
 * need not know where the user was. The recorded destination also tells goForUMPorIntro whether
 * start-up has moved on already, and recoverFromError which screen has failed.
 */
#include "app/AppDocument.h"
#include "core/FrameRates.h"
#include "core/Global.h"
#include "core/PlatformAccess.h"
#include "core/ui/ModalPopup.h"
#include "engine/GameManager.h"
#include "popups/IntroVideoHandler.h"
#include "popups/OnboardingCloudCustom.h"
#include "promotion/DynamicMoreAppsAmazon.h"
#include "promotion/Feeds.h"
#include "promotion/WagglebeeStyle_Moreapp.h"
#include "runtime/Runtime.h"
#include "screens/Homescreen.h"
#include "screens/SelectionScreen_Refined.h"
#include "screens/SubSelectionScreen.h"
#include "screens/SubcategoryColorful.h"
#include "services/RemoteConfigFirebase.h"
#include "services/UMPLoadingScene.h"

#include <utility>

namespace plinkwood {

namespace {

// When every screen fails at once, going from one to the next would never end.
constexpr int mostRecoveriesInARow = 3;
constexpr Millis recoveryRowGap = 1s;

// Differs from Global::currentScreen, which is NONE while a screen loads: the destination is known
// from the moment the old screen is left, so an error during loading can be put down to the right
// screen.
struct Route {
    // The screen that is up or loading.
    Screens destination = Screens::NONE;
    int recoveriesInARow = 0;
    Millis lastError{0};
};

bool isAndroid()
{
    // The search heeds case, and the word may stand anywhere in the manufacturer's text.
    return thePlatform().device->facts().manufacturer.find("Android") != std::string::npos;
}

}

void AppDocument::leaveScreenFor(Screens destination)
{
    // Set before the teardown, so that recoverFromError goes by the new screen from here on.
    singleton<Route>().destination = destination;
    Global::setCurrentScreen(Screens::NONE);
    ModalPopup::closeAll();
    // These calls run at every change of screen, whichever one is up. Each must therefore do no
    // harm when its screen was never shown or is gone already, and a new screen needs its own call
    // here.
    WagglebeeStyle_Moreapp::GetInstance().removeAllStuff();
    IntroVideoHandler::getInstance().removeAllStuff();
    OnboardingCloudCustom::getInstance().removeAllStuff();
    Homescreen::getInstance().removeAllStuff();
    killSelectionScreen();
    killSubcategoryScreen();
    killSubSelectionScreen();
    killGameScreen();
}

void AppDocument::goForUMPorIntro()
{
    // A consent flow that ended early has handed start-up on already.
    if (singleton<Route>().destination != Screens::NONE)
        return;
    bool hasAdverts = willAdAppearInFreeZone();
    // The consent flow starts only if adverts may appear, consent is still lacking, the device
    // runs Android and the second network is not picked. This path returns with the loading
    // overlay still up and no destination recorded.
    if (hasAdverts && !isConsentGiven() && isAndroid() && !RemoteConfigFirebase::picksSecondNetwork()) {
        UMPLoadingScene::consentWOLoading();
        return;
    }
    removeInitLoading();
    // With neither adverts nor consent the intro is skipped, and start-up goes on as if it had
    // ended.
    if (hasAdverts || isConsentGiven())
        addIntroVideo();
    else
        afterIntroVideo();
}

void AppDocument::addIntroVideo()
{
    leaveScreenFor(Screens::INTROVIDEO);
    IntroVideoHandler::getInstance().show();
}

void AppDocument::afterIntroVideo()
{
    // The first case that fits wins: onboarding while it is not done, then the home screen if the
    // splash promotion has not loaded, and the promotion screen otherwise. Nothing here waits for
    // the promotion.
    if (!isOnboardingDone()) {
        addOnboarding();
        return;
    }
    if (!SplashScreenMoreApps::isLoadingDone()) {
        addHomeScreen();
        return;
    }
    leaveScreenFor(Screens::PREHOMESCREEN);
    WagglebeeStyle_Moreapp::GetInstance().show();
}

void AppDocument::addOnboarding()
{
    leaveScreenFor(Screens::ONBOARDING);
    OnboardingCloudCustom::getInstance().show();
}

void AppDocument::addHomeScreen()
{
    leaveScreenFor(Screens::HOMESCREEN);
    // leaveScreenFor does not touch the frame rate, so the home screen's own rate has to be set
    // here.
    theStage().setFrameRate(FrameRate::home);
    Global::checkPlayTime();
    Homescreen::getInstance().show();
}

void AppDocument::addSelectionScreen()
{
    leaveScreenFor(Screens::SELECTION_SCREEN);
    SelectionScreen_Refined::getInstance().show();
    Global::checkPlayTime();
}

void AppDocument::addSubcategoryScreen(int currFrame)
{
    leaveScreenFor(Screens::SUBCATEGORY_SCREEN);
    SubcategoryColorful::getInstance().show(currFrame);
}

void AppDocument::addSubSelectionScreen(std::string name)
{
    leaveScreenFor(Screens::SUBSELECTION_SCREEN);
    Global::checkPlayTime();
    SubSelectionScreen::getInstance().show(name);
}

void AppDocument::addGameScreen(int categoryNumber, int num, std::string currSubSelectionName)
{
    leaveScreenFor(Screens::GAMESCREEN);
    Global::checkPlayTime();
    GameManager::getInstance().startGame(categoryNumber, num, std::move(currSubSelectionName));
}

void AppDocument::killSelectionScreen()
{
    SelectionScreen_Refined::getInstance().removeAllStuff();
}

void AppDocument::killSubcategoryScreen()
{
    SubcategoryColorful::getInstance().removeAllStuff();
}

void AppDocument::killSubSelectionScreen()
{
    SubSelectionScreen::getInstance().removeAllStuff();
}

void AppDocument::killGameScreen()
{
    GameManager::getInstance().destroy();
}

void AppDocument::gameManagerBackBtnExecution()
{
    GameManager::getInstance().realBackLogic();
}

void AppDocument::addActTick()
{
    GameManager::getInstance().addActTick();
}

void AppDocument::removeActTick()
{
    GameManager::getInstance().removeActTick();
}

void AppDocument::addDynamicMoreApps()
{
    // Does nothing while the feed is still loading and does not try again later; a caller that
    // wants the panel then has to call once more.
    if (MoreApps::isLoadingDone())
        DynamicMoreAppsAmazon::current().emplace();
}

void AppDocument::removeDymanicMoreApps()
{
    DynamicMoreAppsAmazon::current().reset();
}

bool AppDocument::willAdAppearInFreeZone() const
{
    return RemoteConfigFirebase::canShowAds();
}

// Leaves a failed screen for another one, and gives up when errors follow each other too fast. If
// the home and selection screens both fail at once, the errors lead from home to selection, back
// to home and to selection again; the fourth makes the count 4, which is over 3, and the app stays
// where it is.
void AppDocument::recoverFromError()
{
    auto& route = singleton<Route>();
    Millis now = theRuntime().now();
    // The exchange stores the new time while it yields the old one. The gap therefore runs from
    // the latest error, even one that was ignored, and only a pause of more than a second starts
    // the count afresh.
    if (now - std::exchange(route.lastError, now) > recoveryRowGap)
        route.recoveriesInARow = 0;
    // The order of the two tests matters: an error on the game screen stops at the first, so it is
    // neither counted nor held back.
    if (route.destination != Screens::GAMESCREEN && ++route.recoveriesInARow > mostRecoveriesInARow)
        return;

    switch (route.destination) {
    case Screens::NONE:
        // Start-up goes on by itself.
        break;
    case Screens::GAMESCREEN:
        GameManager::getInstance().recoverFromError();
        break;
    // The home screen cannot be its own way out, so it falls back to the selection screen, as do
    // the two screens below that one. The selection screen itself takes the default and goes home.
    case Screens::HOMESCREEN:
    case Screens::SUBCATEGORY_SCREEN:
    case Screens::SUBSELECTION_SCREEN:
        addSelectionScreen();
        break;
    default:
        addHomeScreen();
    }
}

}
