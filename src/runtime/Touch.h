#pragma once

#include "runtime/Forward.h"
#include "runtime/Geometry.h"
#include "runtime/Subscription.h"

namespace plinkwood {

enum class Touch {
    Press,
    Move, // at most one in 16 ms, sent to what is under the finger
    Release,
    Tap,            // after a release on the target that was pressed
    ReleaseOutside, // sent to the pressed target after a release elsewhere
    Over,           // the finger has come onto a target, by a press or a move
    Out,            // and has left it, by a move or a release
    RollOver,       // as Over and Out, for a container with all it holds; these two do not bubble
    RollOut,
};

struct TouchEvent {
    Touch kind;
    // In stage units.
    Point point;
    // The topmost touchable container under the finger; the stage when there is none.
    Container& target;
    bool bubbles = true;

    void stopBubbling() { bubbles = false; }
};

struct TouchListener : Listener<TouchEvent&> {
    TouchListener(Touch kind, Function function)
        : Listener(std::move(function))
        , kind(kind)
    {
    }

    Touch kind;
};

struct DragOptions {
    enum class Grip { WhereGrabbed, AtOrigin };

    Grip grip = Grip::WhereGrabbed;
    // Keeps the node's position inside this rectangle, in its parent's units.
    std::optional<Rect> bounds;
};

}
