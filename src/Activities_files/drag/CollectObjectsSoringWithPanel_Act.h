#pragma once

#include "Activities_files/drag/CollectObjectsSoring_Act.h"

namespace plinkwood {

// Sorting whose pieces wait in the scene's child `panel`, which is put with its origin on the middle of the right edge.
// The class leads the hand itself, and ends quickly, without praise.
class CollectObjectsSoringWithPanel_Act final : public CollectObjectsSoring_Act {
public:
    using CollectObjectsSoring_Act::CollectObjectsSoring_Act;

private:
    void start() override;
    Clip& parentOfPieces() const override { return scene().require("panel"); }
    void onDown() override;
    void end() override;

    // Leads the hand from the first piece to its container, until a piece is pressed.
    void CallHandTutorial();

    Handle m_hint;
};

}
