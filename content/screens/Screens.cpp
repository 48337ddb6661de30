#include "screens/Screens.h"

#include "screens/AchievementsScreen.h"
#include "screens/CategoryScreen.h"
#include "screens/GameLists.h"
#include "screens/HomeScreen.h"
#include "screens/IntroFilm.h"
#include "screens/LeaveGameQuestions.h"
#include "screens/LoadingOverlays.h"
#include "screens/ParentalGate.h"
#include "screens/Placards.h"
#include "screens/PopupAssets.h"
#include "screens/Questionnaire.h"
#include "screens/RateUs.h"
#include "screens/SettingsPage.h"
#include "screens/SplashScreen.h"
#include "screens/SubCategoryScreens.h"
#include "screens/promotion/PreHomePage.h"
#include "screens/promotion/PromoFilms.h"
#include "screens/promotion/SiblingButton.h"

// Each screen adds its jobs in a source of its own. That source should not include Screens.h, or its movies are made
// again whenever any screen changes.

namespace content {

void addScreens(Jobs& jobs, const Catalogue& catalogue)
{
    addSplashScreen(jobs);
    addLoadingOverlays(jobs);
    addAchievementsScreen(jobs);
    addIntroFilm(jobs);
    addQuestionnaire(jobs);
    addHomeScreen(jobs);
    addParentalGate(jobs);
    addSettingsPage(jobs);
    addRateUs(jobs);
    addPopupAssets(jobs);
    addCategoryScreen(jobs);
    addSubCategoryScreens(jobs, catalogue);
    addGameLists(jobs, catalogue);
    addLeaveGameQuestions(jobs);
    addPlacards(jobs);
    addPreHomePage(jobs);
    addSiblingButton(jobs);
    addPromoFilms(jobs);
}

}
