#pragma once

#include "core/Screens.h"
#include "core/Singletons.h"

#include <array>
#include <string>

namespace plinkwood {

class loadFont;

// The application object: the fields that screens and games share, and the one place through which screens replace
// each other. Each group of operations names the source that defines it; those that call up into screens, pop-ups
// and services are under app/.
class activities_MainDoc {
public:
    static activities_MainDoc& getInstance() { return singleton<activities_MainDoc>(); }

    // The code of the current language, and its position in `availableLanguages`, from 1.
    std::string language;
    int languagectr = 1;
    // The family and the export name of the current language's font.
    std::string customFont;
    std::string customFontClass;

    // Both hold the `swf_name` of the running game.
    std::string curAct;
    std::string btnnumber;
    // The English name of the category last tapped.
    std::string individualcatclicked;
    // "btn" and the number of the sub-category last opened.
    std::string rhyme_name;
    // The Tick button, while the running game has one.
    Ref<Container> actTick;
    // The settings gear, while the home screen shows it.
    Ref<Container> SettingBtn;

    // The sub-categories whose games carry the banner advert.
    static constexpr std::array AdsArray{3, 6, 7, 18, 33, 40, 44, 46, 48, 49, 50, 51, 52, 56, 58, 59};

    // Language, texts and fonts: core/Localisation.cpp. A text that the language lacks is given in "en-us".
    void detectLanguage();
    // Stores the choice, and picks its font.
    void setLanguage(int position);
    void chooseFontNew();
    void LoadAllText();
    // The caption of a sub-category tile, by a key such as "btn7": in the current language, and in English.
    std::string getLocalizedTxt(std::string_view key) const;
    std::string getSelectedBtnName(std::string_view key) const;
    // The caption of a promoted app, which stays English.
    std::string getMoreAppTxt(std::string_view key) const;
    // The caption of a category tile, by its frame label: in the current language, and in English.
    std::string getCategorizationBtnByFrameName(std::string_view label) const;
    std::string get_RefinedCatBtnName_English(std::string_view label) const;
    // The word after a tile's count of games, in the form that the language gives that count.
    std::string getLocalizedGameText(int count) const;
    // Any other text of the titles' file, and one of the pop-ups' file.
    std::string getButtonText(std::string_view key) const;
    std::string getPopUpText(std::string_view key) const;
    // The shared text styler.
    loadFont& fontLoader1();

    // Stored settings and the menu music: core/activities_MainDoc.cpp.
    bool isMusicOn() const;
    void setMusicOn(bool);
    bool isOnboardingDone() const;
    void markOnboardingDone();
    bool isConsentGiven() const;
    void markConsentGiven();
    bool isRated() const;
    // Starts the menu music from its beginning, whatever the music switch says.
    void phonics_Music();
    void stopMusic();
    // Plays "AlertSounds/<name>.mp3" beside the effects, in place of the alert before it.
    void playAlertsounds(std::string_view name);

    // Start-up: app/Startup.cpp.
    void init();
    // The splash has ended.
    void startSecondHeavyInit();
    // The start-up overlay.
    void addInitLoading();
    void removeInitLoading();

    // Routing: app/Routing.cpp. Every add operation first removes whichever screen is up or loading, and until the
    // new one records itself there is no current screen, so Back does nothing.
    void leaveScreenFor(Screens destination);
    // The end of start-up: on to the consent form, the intro or the first screen.
    void goForUMPorIntro();
    void addIntroVideo();
    void afterIntroVideo();
    void addOnboarding();
    void addHomeScreen();
    void addSelectionScreen();
    // Takes the category's frame, 1 to 8.
    void addSubcategoryScreen(int currFrame);
    // Takes a sub-selection name, as in "btn7%2". By value, since it often belongs to the screen being left.
    void addSubSelectionScreen(std::string name);
    // `num` counts from 1.
    void addGameScreen(int categoryNumber, int num, std::string currSubSelectionName);
    void killSelectionScreen();
    void killSubcategoryScreen();
    void killSubSelectionScreen();
    void killGameScreen();
    // Leaves the running game without asking.
    void gameManagerBackBtnExecution();
    void addActTick();
    void removeActTick();
    // The home screen's promotion column.
    void addDynamicMoreApps();
    void removeDymanicMoreApps();
    // Whether adverts are on.
    bool willAdAppearInFreeZone() const;
    // Leads from a screen that has failed to one that works.
    void recoverFromError();

    // The device's Back key and activation: app/BackKey.cpp.
    void onDeviceBack();
    void handleActivate();
    void handleDeactivate();

    // The buttons for parents and what lies behind the gate: app/Popups.cpp.
    // The gear. It takes taps only while it has its listener.
    void addSettingButtonNew();
    void addSettingBtnListner();
    void removeSettingBtnListner();
    void removeSettingBtn();
    // Opens the parental gate for the tapped button, whose name says what happens once it is passed.
    void setParentalLock(const Node& button);
    // The gate has been passed.
    void ftnok();
    // Opens the rate-us pop-up.
    void ratingApp();
    // Takes the name of a promotion tile.
    void onClickMoreApps(std::string_view tileName);

private:
    // The menu music.
    Channel phonics_Instrchan;
    Channel m_alertChannel;
    Handle m_settingBtnListener;
    // The name of the button that last opened the parental gate.
    std::string btn_parent;
    // Presses of the Back key on the pre-home page.
    int exitCountPreHomescreen = 0;
};

inline activities_MainDoc& theApp()
{
    return activities_MainDoc::getInstance();
}

}
