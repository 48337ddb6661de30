#pragma once

#include "runtime/Schedule.h"
#include "runtime/Touch.h"

namespace plinkwood {

// Turns what the first finger does into touch events, and moves the node that is being dragged.
class TouchInput {
public:
    explicit TouchInput(Runtime&);

    void press(Point);
    void move(Point);
    void release(Point);

    // Delivers a move that came too soon after the one before.
    void deliverDue();
    Deadline next() const;

    std::shared_ptr<Subscription> startDrag(Node&, DragOptions);

    Point finger() const { return m_finger; }
    bool isDown() const { return m_isDown; }

private:
    // A container and its ancestors, innermost first.
    using Chain = std::vector<Ref<Container>>;

    struct Drag final : Subscription {
        std::weak_ptr<Node> node;
        // From the finger to the node's position, in stage units.
        Point offset;
        std::optional<Rect> bounds;

        void release() override { node.reset(); }
    };

    Ref<Container> moveFingerTo(Point);
    void followFinger();
    void hover(const Ref<Container>& target);
    void send(Touch, Container& target);
    void callListeners(Container&, TouchEvent&);

    Runtime& m_runtime;
    Point m_finger;
    bool m_isDown = false;
    std::optional<Point> m_waitingMove;
    Millis m_nextMoveAllowed{0};
    Ref<Container> m_pressed;
    Chain m_hovered;
    std::shared_ptr<Drag> m_drag;
};

}
