#include "popups/SettingPopup.h"

#include "core/Global.h"
#include "core/HapticFeedBackManger.h"
#include "core/SoundManager.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Caption.h"
#include "core/ui/EmbeddedAssets.h"
#include "promotion/BimbleMoreApp.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "services/Email_popup.h"
#include "services/FirebaseEventHandler.h"

namespace plinkwood {

namespace {

constexpr auto pickSound = "CommonSounds/other sounds/BubblesBoiling3.mp3";
constexpr auto closeSound = "CommonSounds/Plinkwood_UI_Sound/Plinkwood - UI/Bubble Pop Select.mp3";

constexpr double homeFrameRate = 60;
constexpr double buttonHeightFraction = 0.1;
constexpr double pictureGrowthWithoutAdverts = 1.4;
constexpr double greetingSize = 44;
constexpr double languageNameSize = 22;
constexpr double supportSize = 29;
constexpr Rgb supportColor = 0x000000;

activities_MainDoc& app()
{
    return activities_MainDoc::getInstance();
}

Container& addButton(Container& page, EmbeddedGraphic graphic)
{
    Container& button = page.add(EmbeddedAssets::make(graphic));
    Utilities::scalingHeight(button, buttonHeightFraction);
    return button;
}

}

void SettingPopup::show(Callback refreshHomeScreen)
{
    m_refreshHomeScreen = std::move(refreshHomeScreen);
    m_popup.open(
        "Popups/PopupsSWFs/settingpanel.movie", [this](Clip& root) { build(root); }, [this] { removeAllStuff(); });
}

void SettingPopup::build(Clip& root)
{
    m_panel = &m_popup.addPanel(root, "setting");
    m_panel->require("cmpBtn").hide();
    if (!app().willAdAppearInFreeZone()) {
        Clip& picture = m_panel->require("setLanguageSetting");
        picture.scaleToWidth(picture.width() * pictureGrowthWithoutAdverts);
        picture.setY(-picture.height() / 2);
    }
    m_languagePicker.emplace(m_popup.container(), [this](int position) { onLanguagePicked(position); });
    addMusicButtons();
    addSupportLine();
    setTexts();
    addHomeButton();

    Global::setCurrentScreen(Screens::SETTINGSCREEN);
    BimbleMoreApp::destroy();
    FirebaseEventHandler::fireUserJourneyEvent("SettingPage_Shown");
}

void SettingPopup::onHomeBtnClick()
{
    playTapFeedback(closeSound);
    m_popup.close();
    m_refreshHomeScreen();
    theStage().setFrameRate(homeFrameRate);
    Global::setCurrentScreen(Screens::HOMESCREEN);
}

void SettingPopup::removeAllStuff()
{
    m_languagePicker.reset();
}

void SettingPopup::onLanguagePicked(int position)
{
    SoundManager::getInstance().playSound(pickSound);
    if (position == app().languagectr)
        return;
    app().setLanguage(position);
    setTexts();
}

void SettingPopup::setTexts()
{
    // Each frame has fields of its own.
    Clip& picture = m_panel->require("setLanguageSetting");
    picture.gotoAndStop(app().languagectr);
    setCaption(picture.require<TextField>("greeting"), app().getPopUpText("greeting"), greetingSize);
    setCaption(picture.require<TextField>("languageName"), app().getPopUpText("languageName"), languageNameSize);

    auto& supportTxt = m_panel->require<TextField>("supportTxt");
    supportTxt.setY(m_supportTop);
    setCaption(supportTxt, app().getPopUpText("supportTxt"), supportSize, supportColor);
}

// A text field takes no touches of its own, so the plate under it does.
void SettingPopup::addSupportLine()
{
    m_supportTop = m_panel->require<TextField>("supportTxt").y();
    Clip& plate = m_panel->require("supportBtn");
    Utilities::addOverEffect(m_popup.scope(), plate);
    m_popup.scope().on(plate, Touch::Tap, Email_popup::openSupportMail);
}

void SettingPopup::addMusicButtons()
{
    m_soundOnBtn = &addButton(m_popup.container(), EmbeddedAssets::SoundOnBtn);
    m_soundOffBtn = &addButton(m_popup.container(), EmbeddedAssets::SoundOffBtn);
    Point place{Global::_width() - 0.6 * m_soundOnBtn->width(), 0.6 * m_soundOnBtn->height()};
    for (Container* button : {m_soundOnBtn, m_soundOffBtn}) {
        button->setPosition(place);
        m_popup.scope().on(*button, Touch::Tap, [this] { setBgMusic(); });
    }
    showMusicSwitch();
}

void SettingPopup::showMusicSwitch()
{
    m_soundOnBtn->setVisible(app().isMusicOn());
    m_soundOffBtn->setVisible(!app().isMusicOn());
}

void SettingPopup::setBgMusic()
{
    app().setMusicOn(!app().isMusicOn());
    showMusicSwitch();
    if (app().isMusicOn()) {
        app().phonics_Music();
    } else {
        app().stopMusic();
        theRuntime().stopAllSounds();
    }
}

void SettingPopup::addHomeButton()
{
    Container& button = addButton(m_popup.container(), EmbeddedAssets::HomeBtn);
    Utilities::placing(button, 0.75 * button.height(), 0.75 * button.height());
    m_popup.scope().on(button, Touch::Tap, [this] {
        onHomeBtnClick();
        FirebaseEventHandler::fireUserJourneyEvent("SettingPage_Closed");
    });
}

}
