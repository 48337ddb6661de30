#pragma once

#include "core/Screens.h"
#include "core/Singletons.h"

#include <array>
#include <string>

namespace plinkwood {

class loadFont;

// The application object: the fields that screens and games share, and the one place through which screens replace
// each other. Each group of operations names the source that defines it. Those that reach up into screens, pop-ups
// and services are pure here: the app layer above all of them implements them in `AppDocument`, which it provides
// as this run's instance when it starts, so a call from any layer lands there by this table and by no other road.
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

    // What follows is implemented by app/AppDocument.h.

    // Start-up: app/Startup.cpp.
    virtual void init() = 0;
    // The splash has ended.
    virtual void startSecondHeavyInit() = 0;
    // The start-up overlay.
    virtual void addInitLoading() = 0;
    virtual void removeInitLoading() = 0;

    // Routing: app/Routing.cpp. Every add operation first removes whichever screen is up or loading, and until the
    // new one records itself there is no current screen, so Back does nothing.
    virtual void leaveScreenFor(Screens destination) = 0;
    // The end of start-up: on to the consent form, the intro or the first screen.
    virtual void goForUMPorIntro() = 0;
    virtual void addIntroVideo() = 0;
    virtual void afterIntroVideo() = 0;
    virtual void addOnboarding() = 0;
    virtual void addHomeScreen() = 0;
    virtual void addSelectionScreen() = 0;
    // Takes the category's frame, 1 to 8.
    virtual void addSubcategoryScreen(int currFrame) = 0;
    // Takes a sub-selection name, as in "btn7%2". By value, since it often belongs to the screen being left.
    virtual void addSubSelectionScreen(std::string name) = 0;
    // `num` counts from 1.
    virtual void addGameScreen(int categoryNumber, int num, std::string currSubSelectionName) = 0;
    virtual void killSelectionScreen() = 0;
    virtual void killSubcategoryScreen() = 0;
    virtual void killSubSelectionScreen() = 0;
    virtual void killGameScreen() = 0;
    // Leaves the running game without asking.
    virtual void gameManagerBackBtnExecution() = 0;
    virtual void addActTick() = 0;
    virtual void removeActTick() = 0;
    // The home screen's promotion column.
    virtual void addDynamicMoreApps() = 0;
    virtual void removeDymanicMoreApps() = 0;
    // Whether adverts are on.
    virtual bool willAdAppearInFreeZone() const = 0;
    // Leads from a screen that has failed to one that works.
    virtual void recoverFromError() = 0;

    // The device's Back key and activation: app/BackKey.cpp.
    virtual void onDeviceBack() = 0;
    virtual void handleActivate() = 0;
    virtual void handleDeactivate() = 0;

    // The buttons for parents and what lies behind the gate: app/Popups.cpp.
    // The gear. It takes taps only while it has its listener.
    virtual void addSettingButtonNew() = 0;
    virtual void addSettingBtnListner() = 0;
    virtual void removeSettingBtnListner() = 0;
    virtual void removeSettingBtn() = 0;
    // Opens the parental gate for the tapped button, whose name says what happens once it is passed.
    virtual void setParentalLock(const Node& button) = 0;
    // The gate has been passed.
    virtual void ftnok() = 0;
    // Opens the rate-us pop-up.
    virtual void ratingApp() = 0;
    // Takes the name of a promotion tile.
    virtual void onClickMoreApps(std::string_view tileName) = 0;

protected:
    activities_MainDoc() = default;
    ~activities_MainDoc() = default;

private:
    // The menu music.
    Channel phonics_Instrchan;
    Channel m_alertChannel;
};

inline activities_MainDoc& theApp()
{
    return activities_MainDoc::getInstance();
}

}
