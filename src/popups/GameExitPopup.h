#pragma once

#include "popups/LeaveGameQuestion.h"
#include "promotion/ExitQuestion.h"

namespace plinkwood {

// The plain leave-game question, with one promoted app when the exit feed is ready.
class GameExitPopup final : public LeaveGameQuestion {
public:
    GameExitPopup();
    static GameExitPopup& getInstance() { return singleton<GameExitPopup>(); }

    void show() { open(); }

private:
    void fill(Clip& panel) override;

    ExitQuestion m_question;
};

}
