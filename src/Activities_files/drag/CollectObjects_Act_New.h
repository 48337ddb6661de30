#pragma once

#include "Activities_files/drag/CollectObjects_Act.h"

namespace plinkwood {

// Sorting in which the pieces have no held look: each plays its own timeline once, up to the last frame but one. At the
// end every container shows its last frame.
class CollectObjects_Act_New final : public CollectObjects_Act {
public:
    CollectObjects_Act_New(Stage& stage, std::string voiceCode)
        : CollectObjects_Act(stage, std::move(voiceCode), PieceDrag::Look::Unchanged)
    {
    }

private:
    void start() override;
    void end() override;
};

}
