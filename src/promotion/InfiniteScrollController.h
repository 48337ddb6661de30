#pragma once

#include "runtime/Scope.h"

#include <deque>

namespace plinkwood {

enum class ScrollDirection { Up, Down };

struct ColumnDrift {
    bool autoScroll = true;
    // Units a tick.
    double speed = 1;
    ScrollDirection scrollDirection = ScrollDirection::Up;
};

// Stacks a container's items into a column that drifts, follows a finger, and never runs out: an item that leaves the
// stage at one end joins the other. The container and the items must outlive it; it leaves them where they are.
class InfiniteScrollController {
public:
    static constexpr double DEFAULT_GAP = 50;

    InfiniteScrollController(Runtime&, Container&, std::deque<Node*> items, ColumnDrift = {});

private:
    void startDrift();
    void onDriftTick();
    void onPress();
    void onMove(double fingerY);
    void onRelease();
    void moveToEnd(Node&);
    void moveToFront(Node&);
    double stageHeight() const;

    Scope m_scope;
    Scope m_touch;
    Handle m_driftTimer;
    Container& m_container;
    // From the top of the column to its bottom.
    std::deque<Node*> m_items;
    // Its direction follows the last drag.
    ColumnDrift m_drift;
    // How far beyond the stage a drag takes an item before it changes ends.
    double m_dragMargin = 0;
    double m_lastFingerY = 0;
};

}
