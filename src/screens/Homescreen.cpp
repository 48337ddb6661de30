/*
 * Runs the start page, where a tap on the play button leads to the selection screen. build() takes
 * the scene from the layout movie and starts its intro, while enter() sets up the page around it.
 * When the scene reaches its last frame, onIntroEnd() gives the play button its listener and arms
 * the side buttons. onLayoutFailed() draws a plain page instead and arms everything at once, as it
 * has no intro to wait for. The gear and the more-apps buttons are added through theApp(), so
 * onLeave() takes them off through it too.
 */
#include "screens/Homescreen.h"

#include "core/FrameRates.h"
#include "core/Global.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Buttons.h"
#include "core/ui/RectangleSprite.h"
#include "core/ui/UiSounds.h"
#include "promotion/BimbleMoreApp.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"
#include "services/Adverts.h"
#include "services/FirebaseEventHandler.h"
#include "services/LevelUP.h"

#include <utility>

namespace plinkwood {

namespace {

// Fractions of the stage's height.
constexpr double rateUsHeight = 0.12;
constexpr double achievementsHeight = 0.1;
constexpr double plainPlayButtonHeight = 0.35;
// In the button's own size: from the corner, and from the gear.
constexpr double rateUsInset = 2.0 / 3;
constexpr double achievementsGap = 1.25;

constexpr Rgb plainSky = 0xa5e1ff;

void announcePlay()
{
    playTapFeedback(UiSound::play);
    FirebaseEventHandler::fireUserJourneyEvent("HomeScreen_PlayBtn_Clicked");
}

}

void Homescreen::show()
{
    load("Popups/PopupsSWFs/HomeScreen_new");
}

// The buttons are replaced rather than relabelled, so the new ones need their listeners again. A
// set achievementsBtn is the sign that the screen is up.
void Homescreen::refreshUISetting()
{
    if (!achievementsBtn)
        return;
    removeSideButtons();
    addSideButtons();
    armSideButtons();
}

void Homescreen::build(Clip& root)
{
    Clip& scene = container().add(root).require("homescreen");
    Utilities::fillStage(scene);
    scene.require("bottomBar").hide();
    Clip& playBtn = scene.require("playBtn");

    scope().onceAtLastFrame(scene, [this, &scene, &playBtn] {
        scene.stop();
        onIntroEnd(playBtn);
    });
    // A later visit starts one frame before the last, say 59 of 60, so that the scene still plays
    // into its last frame and the handler above runs.
    scene.gotoAndPlay(isPlayedOnce ? scene.totalFrames() - 1 : 1);
    isPlayedOnce = true;
    enter();
}

// There is no screen before this one to return to, so a plain one of built-in graphics stands in.
void Homescreen::onLayoutFailed()
{
    container().addNew<RectangleSprite>(plainSky, 0, 0, Global::_width(), Global::_height());
    Container& playBtn = addGraphic(container(), EmbeddedAssets::NextBtn, plainPlayButtonHeight);
    // Moving by the difference of the two centres works wherever the button's own origin lies.
    playBtn.moveBy(Global::stageCenter() - playBtn.bounds().centre());
    scope().on(playBtn, Touch::Tap, [] {
        announcePlay();
        theApp().addSelectionScreen();
    });
    enter();
    armSideButtons();
}

void Homescreen::onLeave()
{
    removeSideButtons();
    BimbleMoreApp::destroy();
}

void Homescreen::enter()
{
    theStage().setFrameRate(FrameRate::home);
    Global::setCurrentScreen(Screens::HOMESCREEN);
    // Sounds stop before the music starts, since the other order would silence the music too.
    theRuntime().stopAllSounds();
    if (theApp().isMusicOn())
        theApp().phonics_Music();
    if (!theApp().isRated())
        addRateUsButton();
    Adverts::hideBanner();
    addSideButtons();
    Global::checkDailyLogin();
    FirebaseEventHandler::fireUserJourneyEvent("HomeScreen_Shown");
}

void Homescreen::onIntroEnd(Clip& playBtn)
{
    playBtn.gotoAndStop(1);
    m_playTap = scope().on(playBtn, Touch::Tap, [this, &playBtn] { onPlayTapped(playBtn); });
    armSideButtons();
    BimbleMoreApp::show();
}

void Homescreen::onPlayTapped(Clip& playBtn)
{
    // The tap handler goes first, so that a second tap cannot start the animation and the change
    // of screen again.
    m_playTap.cancel();
    // A parental gate opened now would outlive the screen that it belongs to.
    container().setChildrenTouchable(false);
    theApp().removeSettingBtnListner();

    announcePlay();
    playBtn.play();
    scope().onceAtLastFrame(playBtn, [] { theApp().addSelectionScreen(); });
}

void Homescreen::addRateUsButton()
{
    Container& button = addGraphic(container(), EmbeddedAssets::RateUsBtn, rateUsHeight);
    // Two thirds of the button's own size: a button 90 wide gets x = 60.
    Utilities::placing(button, rateUsInset * button.width(), rateUsInset * button.height());
    scope().on(button, Touch::Tap, [&button] { theApp().setParentalLock(button); });
}

void Homescreen::addSideButtons()
{
    theApp().addSettingButtonNew();
    theApp().addDynamicMoreApps();
    achievementsBtn = share(addGraphic(container(), EmbeddedAssets::AchievementsBtn, achievementsHeight));
    // This reads the gear's position, so the gear has to be added first. With the gear at x = 900
    // and a button 80 wide, x becomes 900 - 1.25 * 80 = 800.
    Utilities::placing(*achievementsBtn, theApp().SettingBtn->x() - achievementsGap * achievementsBtn->width(), 0);
}

void Homescreen::armSideButtons()
{
    scope().on(*achievementsBtn, Touch::Tap, [] { LevelUP::getInstance().showAchievements(); });
    theApp().addSettingBtnListner();
}

void Homescreen::removeSideButtons()
{
    theApp().removeSettingBtn();
    theApp().removeDymanicMoreApps();
    // Emptying the field along with the removal keeps refreshUISetting() from acting once the
    // screen has gone.
    if (achievementsBtn)
        std::exchange(achievementsBtn, nullptr)->removeFromParent();
}

}
