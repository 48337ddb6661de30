/*
 * Controls the pointing hand by way of its loader on the stage and the pointer inside its root.
 * The loader is looked up at each call and passed over when absent, whereas `hand_exp` is
 * required.
 */
#include "Activities_files/skeleton/Hand.h"

#include "Activities_files/skeleton/Children.h"
#include "engine/contract/Activity.h"
#include "runtime/Clip.h"
#include "runtime/Scope.h"
#include "runtime/Stage.h"

namespace plinkwood {

void Hand::hide()
{
    hideChild(m_stage, StageChild::hand);
}

void Hand::show()
{
    showChild(m_stage, StageChild::hand);
}

void Hand::placeLoader(Point stagePoint)
{
    if (Node* loader = m_stage.find<Node>(StageChild::hand))
        loader->setPosition(stagePoint);
}

Clip& Hand::pointer() const
{
    return m_root.require("hand_exp");
}

void Hand::pointAt(Point stagePoint)
{
    pointer().setPosition(stagePoint);
}

void Hand::stopTween()
{
    m_stage.dispatch(StageEvent::stopHandTween);
}

Handle showTheWay(Scope& scope, Node& pointer, Point from, Point to, Millis eachPass, Ease ease)
{
    // The tween names only its goal, so the pointer has to stand at `from` before it begins. The
    // caller gets the handle with which to stop the endless repeats.
    pointer.setPosition(from);
    return scope.tween(pointer, {.x = to.x, .y = to.y, .duration = eachPass, .ease = ease, .repeats = Tween::forever});
}

}
