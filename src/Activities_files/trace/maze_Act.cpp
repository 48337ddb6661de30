/*
 * Shows the result of a goal on `traces`; a wrong goal also sends the maze home after a second.
 */
#include "Activities_files/trace/maze_Act.h"

namespace plinkwood {

namespace {

constexpr int wrongGoalFrame = 2;
constexpr int rightGoalFrame = 3;
constexpr Millis wipeDelay = 1000ms;

}

void maze_Act::onGoal()
{
    // A wipe still pending from a wrong goal would otherwise interrupt the winning run.
    m_reset.cancel();
    traces().gotoAndStop(rightGoalFrame);
    stopAtEndOfRun([this] { onFinishRun(); });
}

void maze_Act::onWrongGoal()
{
    if (m_reset.isActive())
        return;
    traces().gotoAndStop(wrongGoalFrame);
    m_reset = scope().after(wipeDelay, [this] { setHome(); });
}

}
