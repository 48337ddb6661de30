#pragma once

#include "runtime/Forward.h"
#include "runtime/Geometry.h"

namespace plinkwood {

// The stars that reward a right move. There is one burst: a new one restarts it, and replaces its `onEnd`.
class StarBurst {
public:
    StarBurst(Scope&, Clip& starRoot);

    void burstAt(Point stagePoint, Callback onEnd = {});
    // On the middle of the node's box.
    void burstOn(const Node&, Callback onEnd = {});

private:
    Scope& m_scope;
    Clip& m_root;
    Clip& m_animation;
};

}
