#include "Activities_files/skeleton/Hand.h"

#include "engine/contract/Activity.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"

namespace plinkwood {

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

void Hand::setLoaderVisible(bool visible)
{
    if (Node* loader = m_stage.find<Node>(StageChild::hand))
        loader->setVisible(visible);
}

}
