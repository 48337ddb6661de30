#pragma once

#include "Activities_files/trace/Maze.h"

namespace plinkwood {

// The maze in which a wrong goal only sounds wrong. `traces` shows frame 2 at the goal.
//
// In the carnival games `runChar` holds the prizes "obj_1" to "obj_4" in place of `obj`. One is drawn by lot, and its
// number is kept for the carnival's dress-up game.
class maze_PathTracing final : public Maze {
public:
    using Maze::Maze;

private:
    void start() override;
    void onGoal() override;
    void showCarried(int frame) override;

    std::optional<int> m_prize;
};

}
