/*
 * Builds the settings page over the home screen and leads back from it. Picking a language changes
 * the app's language and then refills the page's texts through setTexts; the home screen catches
 * up when the page closes and the callback given to show runs. The music switch is two buttons in
 * one place, of which one is visible. The panel and its fields are reached through m_panel, so
 * build sets it before the helpers run.
 */
#include "popups/SettingPopup.h"

#include "core/FrameRates.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Buttons.h"
#include "core/ui/Caption.h"
#include "core/ui/UiSounds.h"
#include "promotion/BimbleMoreApp.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "services/Email_popup.h"
#include "services/FirebaseEventHandler.h"

namespace plinkwood {

namespace {

constexpr auto moviePath = "Popups/PopupsSWFs/settingpanel.movie";
constexpr double buttonHeightFraction = 0.1;
// From the corner to the button's middle, in button sizes.
constexpr double musicButtonInset = 0.6;
constexpr double pictureGrowthWithoutAdverts = 1.4;
constexpr double greetingSize = 44;
constexpr double languageNameSize = 22;
constexpr double supportSize = 29;
constexpr Rgb supportColor = 0x000000;

}

MovieParts SettingPopup::movieParts()
{
    return {
        moviePath, {"setting", "cmpBtn", "setLanguageSetting", "greeting", "languageName", "supportTxt", "supportBtn"}};
}

void SettingPopup::show(Callback refreshHomeScreen)
{
    m_refreshHomeScreen = std::move(refreshHomeScreen);
    m_popup.open(
        moviePath, [this](Clip& root) { build(root); }, [this] { removeAllStuff(); });
}

void SettingPopup::build(Clip& root)
{
    m_panel = &m_popup.addPanel(root, "setting");
    m_panel->require("cmpBtn").hide();
    // Without an advert the picture takes up the spare room: a width of 500 becomes 700. The
    // height is read after the scaling, so that the upward shift fits the new size.
    if (!theApp().willAdAppearInFreeZone()) {
        Clip& picture = m_panel->require("setLanguageSetting");
        picture.scaleToWidth(picture.width() * pictureGrowthWithoutAdverts);
        picture.setY(-picture.height() / 2);
    }
    // Each showing gets a new picker, which removeAllStuff destroys.
    m_languagePicker.emplace(m_popup.container(), [this](int position) { onLanguagePicked(position); });
    addMusicButtons();
    // Has to come before setTexts, which puts the support text back at the height noted here.
    addSupportLine();
    setTexts();
    addHomeButton();

    Global::setCurrentScreen(Screens::SETTINGSCREEN);
    // The sibling app's button is added to the stage itself, not to the home screen, so it has to
    // be taken down separately.
    BimbleMoreApp::destroy();
    FirebaseEventHandler::fireUserJourneyEvent("SettingPage_Shown");
}

// Relies on show having stored a callback. The closing event is sent by the home button's
// listener, so a direct call of this method sends none.
void SettingPopup::onHomeBtnClick()
{
    playTapFeedback(UiSound::back);
    m_popup.close();
    m_refreshHomeScreen();
    theStage().setFrameRate(FrameRate::home);
    Global::setCurrentScreen(Screens::HOMESCREEN);
}

void SettingPopup::removeAllStuff()
{
    m_languagePicker.reset();
}

// Picking the current language again plays the sound and changes nothing else.
void SettingPopup::onLanguagePicked(int position)
{
    SoundManager::getInstance().playSound(UiSound::languagePicked);
    if (position == theApp().languagectr)
        return;
    theApp().setLanguage(position);
    setTexts();
}

void SettingPopup::setTexts()
{
    // Each frame has fields of its own.
    Clip& picture = m_panel->require("setLanguageSetting");
    // The language's position doubles as the frame number. The frame has to change before the
    // fields are looked up, or the texts would go into those of the previous language.
    picture.gotoAndStop(theApp().languagectr);
    setCaption(picture.require<TextField>("greeting"), theApp().getPopUpText("greeting"), greetingSize);
    setCaption(picture.require<TextField>("languageName"), theApp().getPopUpText("languageName"), languageNameSize);

    auto& supportTxt = m_panel->require<TextField>("supportTxt");
    // Centring moves the field, so it starts from its original height each time. Otherwise the
    // shifts would add up with every change of language.
    supportTxt.setY(m_supportTop);
    setCaption(supportTxt, theApp().getPopUpText("supportTxt"), supportSize, supportColor);
}

// A text field takes no touches of its own, so the plate under it does.
void SettingPopup::addSupportLine()
{
    auto& supportTxt = m_panel->require<TextField>("supportTxt");
    // Read before any caption is set, while the field still lies where the movie put it.
    m_supportTop = supportTxt.y();
    Clip& plate = m_panel->require("supportBtn");
    if (!Email_popup::hasSupportAddress()) {
        supportTxt.hide();
        plate.hide();
        return;
    }
    Utilities::addOverEffect(m_popup.scope(), plate);
    m_popup.scope().on(plate, Touch::Tap, Email_popup::openSupportMail);
}

void SettingPopup::addMusicButtons()
{
    m_soundOnBtn = &addGraphic(m_popup.container(), EmbeddedAssets::SoundOnBtn, buttonHeightFraction);
    m_soundOffBtn = &addGraphic(m_popup.container(), EmbeddedAssets::SoundOffBtn, buttonHeightFraction);
    // Top right corner. With a button 100 by 100 on a stage 1000 wide, the middle lies at 940, 60,
    // which leaves a margin of 10 on both sides.
    Point place{Global::_width() - musicButtonInset * m_soundOnBtn->width(), musicButtonInset * m_soundOnBtn->height()};
    for (Container* button : {m_soundOnBtn, m_soundOffBtn}) {
        button->setPosition(place);
        m_popup.scope().on(*button, Touch::Tap, [this] { setBgMusic(); });
    }
    showMusicSwitch();
}

// The visible button shows the present state, not what a tap would bring.
void SettingPopup::showMusicSwitch()
{
    m_soundOnBtn->setVisible(theApp().isMusicOn());
    m_soundOffBtn->setVisible(!theApp().isMusicOn());
}

// The setting is flipped first, because both the buttons and the branch below read it back.
void SettingPopup::setBgMusic()
{
    theApp().setMusicOn(!theApp().isMusicOn());
    showMusicSwitch();
    if (theApp().isMusicOn()) {
        theApp().phonics_Music();
    } else {
        theApp().stopMusic();
        // Switching off also cuts short other sounds that are playing at that moment, not just the
        // music.
        theRuntime().stopAllSounds();
    }
}

void SettingPopup::addHomeButton()
{
    Container& button = addGraphic(m_popup.container(), EmbeddedAssets::HomeBtn, buttonHeightFraction);
    placeInTopLeftCorner(button);
    m_popup.scope().on(button, Touch::Tap, [this] {
        onHomeBtnClick();
        FirebaseEventHandler::fireUserJourneyEvent("SettingPage_Closed");
    });
}

}
