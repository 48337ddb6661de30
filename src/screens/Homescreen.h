#pragma once

#include "core/ui/MenuScreen.h"

namespace plinkwood {

// The page with the big play button, and around it the buttons for parents.
class Homescreen final : public MenuScreen {
public:
    static Homescreen& getInstance() { return singleton<Homescreen>(); }

    void show();
    // Makes the side buttons anew, in the current language. Does nothing unless the screen is up.
    void refreshUISetting();

private:
    void build(Clip& root) override;
    void onLayoutFailed() override;
    void onLeave() override;

    void enter();
    void onIntroEnd(Clip& playBtn);
    void onPlayTapped(Clip& playBtn);
    void addRateUsButton();
    void addSideButtons();
    void armSideButtons();
    void removeSideButtons();

    Ref<Container> achievementsBtn;
    Handle m_playTap;
    // The intro runs only on the first visit of a run.
    bool isPlayedOnce = false;
};

}
