#pragma once

#include "core/MovieParts.h"
#include "core/Singletons.h"
#include "core/ui/ModalPopup.h"
#include "popups/LanguagePicker.h"

namespace plinkwood {

// The settings page: language, music and the support mail. It lies over the home screen, which stays loaded.
class SettingPopup {
public:
    static SettingPopup& getInstance() { return singleton<SettingPopup>(); }
    static MovieParts movieParts();

    // The callback runs as the page returns to the home screen, whose language may have changed.
    void show(Callback refreshHomeScreen);
    // Returns to the home screen.
    void onHomeBtnClick();

private:
    void build(Clip& root);
    void removeAllStuff();
    void onLanguagePicked(int position);
    void setTexts();
    void addSupportLine();
    void addMusicButtons();
    void showMusicSwitch();
    // Flips the music switch.
    void setBgMusic();
    void addHomeButton();

    ModalPopup m_popup{Popups::NONE};
    Callback m_refreshHomeScreen;
    std::optional<LanguagePicker> m_languagePicker;
    Clip* m_panel = nullptr;
    Container* m_soundOnBtn = nullptr;
    Container* m_soundOffBtn = nullptr;
    // Where the support text's field lies before a text is centred in it.
    double m_supportTop = 0;
};

}
