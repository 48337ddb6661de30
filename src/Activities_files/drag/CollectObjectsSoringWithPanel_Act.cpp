#include "Activities_files/drag/CollectObjectsSoringWithPanel_Act.h"

namespace plinkwood {

void CollectObjectsSoringWithPanel_Act::start()
{
    hand().stopTween();
    CollectObjectsSoring_Act::start();
    parentOfPieces().setStagePosition({width(), height() / 2});
    CallHandTutorial();
}

void CollectObjectsSoringWithPanel_Act::CallHandTutorial()
{
    hand().pointer().show();
    hand().pointAt(parentOfPieces().require("container1t1").stagePosition());
    Point goal = scene().require("container1").stagePosition();
    m_handPass = scope().tween(
        hand().pointer(), {.x = goal.x, .y = goal.y, .duration = 1800ms, .onEnd = [this] { CallHandTutorial(); }});
}

void CollectObjectsSoringWithPanel_Act::onDown()
{
    m_handPass.cancel();
    CollectObjectsSoring_Act::onDown();
}

void CollectObjectsSoringWithPanel_Act::end()
{
    finish({.reportAfter = 600ms});
}

}
