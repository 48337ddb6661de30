#pragma once

#include "Activities_files/trace/Maze.h"

namespace plinkwood {

// The maze in which a wrong goal wipes the trace. `traces` shows frame 2 at a wrong goal and frame 3 at the right one.
class maze_Act final : public Maze {
public:
    using Maze::Maze;

private:
    void onGoal() override;
    void onWrongGoal() override;

    Handle m_reset;
};

}
