#pragma once

#include "runtime/Forward.h"
#include "runtime/Geometry.h"
#include "runtime/Subscription.h"
#include "runtime/Tween.h"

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

    // These three speak of the loader.
    void hide();
    void show();
    void placeLoader(Point stagePoint);

    Clip& root() const { return m_root; }
    // `hand_exp`, whose position is a stage point and lies at the fingertip.
    Clip& pointer() const;
    void pointAt(Point stagePoint);
    // Stops the engine's move from `_startPt` to `_endPt`.
    void stopTween();

private:
    Stage& m_stage;
    Clip& m_root;
};

// Moves a hand from one point of its parent to the other, again and again.
Handle showTheWay(Scope&, Node& pointer, Point from, Point to, Millis eachPass, Ease = Ease::QuadOut);

}
