#pragma once

#include "runtime/Touch.h"

namespace plinkwood {

class ActivityBase;

// Follows the finger all over the stage, from a press until it is lifted or the game's input ends.
class Stroke {
public:
    using TouchFunction = std::function<void(TouchEvent&)>;

    explicit Stroke(ActivityBase& activity)
        : m_activity(activity)
    {
    }

    void begin(TouchFunction onMove, TouchFunction onRelease);
    // For a finger whose moves do not matter.
    void awaitRelease(Callback onRelease);
    // Without `onRelease`.
    void end();

private:
    ActivityBase& m_activity;
    Handle m_moves;
    Handle m_release;
};

}
