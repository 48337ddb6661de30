#pragma once

#include "Activities_files/paint/RubbingActivity.h"

namespace plinkwood {

// The child rubs dirt away or, while the scene's frame is labelled "soap_bubbles", rubs soap on.
//
// For k up to n the scene may hold "_target<k>", whose alpha is the amount of dirt or soap; "obj<k>", which shows its
// frame 2 once touched; and "_fall<k>", which plays once touched. Nine fallen clips end the game too. In some games
// the work is followed by the scene's frame 2, where `_animal` plays to its end.
class BrushThrough_Act final : public RubbingActivity {
public:
    using RubbingActivity::RubbingActivity;

private:
    void start() override;
    void onToolLifted() override;
    void onToolMoved() override;
    void onToolReturned() override;

    bool isSoaping() const { return scene().label() == "soap_bubbles"; }
    std::vector<Clip*> clipsNamed(std::string_view prefix) const { return numberedClips(scene(), prefix, num()); }
    void rub();
    bool areTargetsDone();
    void celebrate();
    void playAnimal();
    void countFallen();
    void end();

    int m_fallCount = 0;
    // What the last look at the targets found, for the frames that have none.
    bool m_wereTargetsDone = false;
    bool m_hasBarked = false;
};

}
