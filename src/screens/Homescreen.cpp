#include "screens/Homescreen.h"

#include "core/Global.h"
#include "core/HapticFeedBackManger.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/EmbeddedAssets.h"
#include "core/ui/RectangleSprite.h"
#include "promotion/BimbleMoreApp.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"
#include "services/Adverts.h"
#include "services/FirebaseEventHandler.h"
#include "services/LevelUP.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr auto playSound = "CommonSounds/Plinkwood_UI_Sound/Plinkwood - UI/Balloon Pop Shine 2.mp3";
constexpr double frameRate = 60;
constexpr double rateUsHeight = 0.12;
constexpr double achievementsHeight = 0.1;
constexpr double plainPlayButtonHeight = 0.35;
constexpr Rgb plainSky = 0xa5e1ff;

activities_MainDoc& app()
{
    return activities_MainDoc::getInstance();
}

void announcePlay()
{
    playTapFeedback(playSound);
    FirebaseEventHandler::fireUserJourneyEvent("HomeScreen_PlayBtn_Clicked");
}

}

void Homescreen::show()
{
    load("Popups/PopupsSWFs/HomeScreen_new");
}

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
    scene.gotoAndPlay(isPlayedOnce ? scene.totalFrames() - 1 : 1);
    isPlayedOnce = true;
    enter();
}

// There is no screen before this one to return to, so a plain one of built-in graphics stands in.
void Homescreen::onLayoutFailed()
{
    container().addNew<RectangleSprite>(plainSky, 0, 0, Global::_width(), Global::_height());
    Container& playBtn = container().add(EmbeddedAssets::make(EmbeddedAssets::NextBtn));
    Utilities::scalingHeight(playBtn, plainPlayButtonHeight);
    playBtn.moveBy(Global::stageCenter() - playBtn.bounds().centre());
    scope().on(playBtn, Touch::Tap, [] {
        announcePlay();
        app().addSelectionScreen();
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
    theStage().setFrameRate(frameRate);
    Global::setCurrentScreen(Screens::HOMESCREEN);
    theRuntime().stopAllSounds();
    if (app().isMusicOn())
        app().phonics_Music();
    if (!app().isRated())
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
    m_playTap.cancel();
    // A parental gate opened now would outlive the screen that it belongs to.
    container().setChildrenTouchable(false);
    app().removeSettingBtnListner();

    announcePlay();
    playBtn.play();
    scope().onceAtLastFrame(playBtn, [] { app().addSelectionScreen(); });
}

void Homescreen::addRateUsButton()
{
    Container& button = container().add(EmbeddedAssets::make(EmbeddedAssets::RateUsBtn));
    Utilities::scalingHeight(button, rateUsHeight);
    Utilities::placing(button, button.width() / 1.5, button.height() / 1.5);
    scope().on(button, Touch::Tap, [&button] { app().setParentalLock(button); });
}

void Homescreen::addSideButtons()
{
    app().addSettingButtonNew();
    app().addDynamicMoreApps();
    achievementsBtn = EmbeddedAssets::make(EmbeddedAssets::AchievementsBtn);
    container().add(achievementsBtn);
    Utilities::scalingHeight(*achievementsBtn, achievementsHeight);
    Utilities::placing(*achievementsBtn, app().SettingBtn->x() - 1.25 * achievementsBtn->width(), 0);
}

void Homescreen::armSideButtons()
{
    scope().on(*achievementsBtn, Touch::Tap, [] { LevelUP::getInstance().showAchievements(); });
    app().addSettingBtnListner();
}

void Homescreen::removeSideButtons()
{
    app().removeSettingBtn();
    app().removeDymanicMoreApps();
    if (achievementsBtn)
        std::exchange(achievementsBtn, nullptr)->removeFromParent();
}

}
