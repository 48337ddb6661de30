#pragma once

#include "runtime/Forward.h"
#include "runtime/Geometry.h"
#include "runtime/Subscription.h"

namespace plinkwood {

// The stars that reward a right move. There is one burst: a new one restarts it, and replaces its `onEnd`.
class StarBurst {
public:
    StarBurst(Scope&, Clip& starRoot);

    void burstAt(Point stagePoint, Callback onEnd = {});
    // On the middle of the node's box.
    void burstOn(const Node&, Callback onEnd = {});
    bool isBursting() const { return m_ending.isActive(); }

    Clip& root() const { return m_root; }
    Clip& tapAnim() const { return m_animation; }

private:
    Scope& m_scope;
    Clip& m_root;
    Clip& m_animation;
    Handle m_ending;
};

}
