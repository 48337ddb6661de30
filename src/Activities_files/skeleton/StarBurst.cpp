/*
 * One star clip is reused for all bursts: it is placed, shown and played from frame 1, then
 * rewound and hidden at its last frame.
 */
#include "Activities_files/skeleton/StarBurst.h"

#include "runtime/Clip.h"
#include "runtime/Scope.h"

namespace plinkwood {

StarBurst::StarBurst(Scope& scope, Clip& starRoot)
    : m_scope(scope)
    , m_root(starRoot)
    , m_animation(starRoot.require("tapAnim"))
{
}

void StarBurst::burstAt(Point stagePoint, Callback onEnd)
{
    m_animation.setPosition(stagePoint);
    m_root.show();
    m_animation.gotoAndPlay(1);
    m_scope.onceAtLastFrame(m_animation, [this, onEnd = std::move(onEnd)] {
        m_animation.gotoAndStop(1);
        m_root.hide();
        // The stars are already hidden here, so a burst begun by the callback stays visible.
        if (onEnd)
            onEnd();
    });
}

void StarBurst::burstOn(const Node& node, Callback onEnd)
{
    burstAt(node.stageBounds().centre(), std::move(onEnd));
}

}
