#pragma once

#include "Activities_files/drag/DragToTarget.h"

namespace plinkwood {

// Each piece replaces its target, as "o1" does "o1Target". The frame label "lights" asks for `redLight` and
// `greenLight`.
class DragDrop_Act final : public DragToTarget {
public:
    DragDrop_Act(Stage&, std::string voiceCode);

private:
    void start() override;
    void place(Clip& piece, Clip& target) override;
    void end() override;
};

}
