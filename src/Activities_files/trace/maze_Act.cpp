#include "Activities_files/trace/maze_Act.h"

namespace plinkwood {

void maze_Act::onGoal()
{
    m_reset.cancel();
    traces().gotoAndStop(3);
    stopAtEndOfRun([this] { onFinishRun(); });
}

void maze_Act::onWrongGoal()
{
    if (m_reset.isActive())
        return;
    traces().gotoAndStop(2);
    m_reset = scope().after(1000ms, [this] { setHome(); });
}

}
