#pragma once

#include "Activities_files/drag/DragToTarget.h"

namespace plinkwood {

// A jigsaw: a piece vanishes into its slot ("o1target"), which steps on by a frame to show it.
class Puzzle_Act final : public DragToTarget {
public:
    Puzzle_Act(Stage&, std::string voiceCode);

private:
    void start() override;
    void place(Clip& piece, Clip& target) override;
    void end() override;
};

}
