#pragma once

#include "runtime/Forward.h"
#include "runtime/Geometry.h"

namespace plinkwood {

// The hand that shows the child what to do. It is seen only while both its loader and its root are visible: most
// games hide the loader, once and for all, and those that lead the hand themselves show and hide the root.
class Hand {
public:
    Hand(Stage& stage, Clip& handRoot)
        : m_stage(stage)
        , m_root(handRoot)
    {
    }

    // The loader.
    void hide() { setLoaderVisible(false); }
    void show() { setLoaderVisible(true); }

    Clip& root() const { return m_root; }
    // `hand_exp`, whose position is a stage point and lies at the fingertip.
    Clip& pointer() const;
    void pointAt(Point stagePoint);
    // Stops the engine's move from `_startPt` to `_endPt`.
    void stopTween();

private:
    void setLoaderVisible(bool);

    Stage& m_stage;
    Clip& m_root;
};

}
