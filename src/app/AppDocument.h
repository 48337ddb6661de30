#pragma once

#include "core/activities_MainDoc.h"

namespace plinkwood {

// The application object's operations that reach into the screens, pop-ups and services. `Application` provides it
// as this run's `activities_MainDoc`; the comments on that class say what each operation does.
class AppDocument final : public activities_MainDoc {
public:
    // Startup.cpp.
    void init() override;
    void startSecondHeavyInit() override;
    void addInitLoading() override;
    void removeInitLoading() override;

    // Routing.cpp.
    void leaveScreenFor(Screens destination) override;
    void goForUMPorIntro() override;
    void addIntroVideo() override;
    void afterIntroVideo() override;
    void addOnboarding() override;
    void addHomeScreen() override;
    void addSelectionScreen() override;
    void addSubcategoryScreen(int currFrame) override;
    void addSubSelectionScreen(std::string name) override;
    void addGameScreen(int categoryNumber, int num, std::string currSubSelectionName) override;
    void killSelectionScreen() override;
    void killSubcategoryScreen() override;
    void killSubSelectionScreen() override;
    void killGameScreen() override;
    void gameManagerBackBtnExecution() override;
    void addActTick() override;
    void removeActTick() override;
    void addDynamicMoreApps() override;
    void removeDymanicMoreApps() override;
    bool willAdAppearInFreeZone() const override;
    void recoverFromError() override;

    // BackKey.cpp.
    void onDeviceBack() override;
    void handleActivate() override;
    void handleDeactivate() override;

    // Popups.cpp.
    void addSettingButtonNew() override;
    void addSettingBtnListner() override;
    void removeSettingBtnListner() override;
    void removeSettingBtn() override;
    void setParentalLock(const Node& button) override;
    void ftnok() override;
    void ratingApp() override;
    void onClickMoreApps(std::string_view tileName) override;

private:
    Handle m_settingBtnListener;
    // The name of the button that last opened the parental gate.
    std::string btn_parent;
    // Presses of the Back key on the pre-home page.
    int exitCountPreHomescreen = 0;
};

}
