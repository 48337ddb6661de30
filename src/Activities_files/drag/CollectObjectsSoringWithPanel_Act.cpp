/*
 * Puts the panel at the stage's right edge and leads the hand from the first piece to its
 * container until a piece is pressed.
 */
#include "Activities_files/drag/CollectObjectsSoringWithPanel_Act.h"

namespace plinkwood {

void CollectObjectsSoringWithPanel_Act::start()
{
    hand().stopTween();
    CollectObjectsSoring_Act::start();
    // The panel moves first, because the hint reads its starting point from a piece inside it.
    parentOfPieces().setStagePosition({width(), height() / 2});
    CallHandTutorial();
}

void CollectObjectsSoringWithPanel_Act::CallHandTutorial()
{
    Point from = parentOfPieces().require("container1t1").stagePosition();
    hand().pointer().show();
    m_hint = showTheWay(scope(), hand().pointer(), from, scene().require("container1").stagePosition(), 1800ms);
}

void CollectObjectsSoringWithPanel_Act::onDown()
{
    m_hint.cancel();
    CollectObjectsSoring_Act::onDown();
}

void CollectObjectsSoringWithPanel_Act::end()
{
    finish({.reportAfter = 600ms});
}

}
