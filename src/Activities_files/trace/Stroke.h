#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// Follows the finger all over the stage, from a press until it is lifted.
class Stroke {
public:
    using TouchFunction = std::function<void(TouchEvent&)>;

    explicit Stroke(ActivityBase& activity)
        : m_activity(activity)
    {
    }

    void begin(TouchFunction onMove, TouchFunction onRelease);
    // Without `onRelease`.
    void end();

private:
    ActivityBase& m_activity;
    Handle m_moves;
    Handle m_release;
};

// An empty drawing on top of the parent's children. Touches pass through what is drawn on it.
Drawing& addInkLayer(Container& parent);
void drawLine(Drawing&, Point from, Point to, double width, Rgb color);

}
