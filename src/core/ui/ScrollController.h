#pragma once

#include "runtime/Scope.h"

namespace plinkwood {

// Lets a finger drag a node's scroll window. The content glides on after a flick, gives way beyond an edge and
// springs back; while it moves, the container's children take no touches. Positions are in the content's units.
class ScrollController {
public:
    enum class Motion { Jump, Animated };

    ScrollController();
    ~ScrollController();

    // These hold back the finger only.
    bool horizontalScrollingEnabled = true;
    bool verticalScrollingEnabled = true;

    // The container must already hold the content. The viewport is in the container's units, and by default all of
    // it. `scrollratio` is the share of the content's size that can be scrolled to. A bound controller refuses.
    void addScrollControll(
        Node& content, Container&, std::optional<Rect> containerViewport = {}, double scrollratio = 1);
    // Harmless when unbound.
    void removeScrollControll();

    // A jump is not kept within the content. An animated scroll is linear, and takes at least 1500 ms.
    void scrollTo(Point, Motion = Motion::Jump);
    void scrollToTop(Motion = Motion::Jump);
    void scrollToBottom(Motion = Motion::Jump);
    void scrollToLeft(Motion = Motion::Jump);
    void scrollToRight(Motion = Motion::Jump);

    // The window's top-left corner. Unbound, these give the origin and empty rectangles.
    Point scrollPosition() const { return {m_x.position, m_y.position}; }
    // Another name for it.
    Point givescrollPosition() const { return scrollPosition(); }
    Rect contentRect() const { return {0, 0, m_x.extent, m_y.extent}; }
    Rect containerViewport() const { return m_containerViewport; }

private:
    // The motion along x or y. Speeds are in units a millisecond.
    struct Axis {
        struct Step {
            double distance = 0;
            double maxSpeed = 0;
            bool endsMotion = false;
        };

        double farRest() const { return extent - window; }
        bool isBeforeStart() const { return position < 0; }
        bool isPastEnd() const { return position > std::max(farRest(), 0.0); }
        bool isWithinContent() const { return !isBeforeStart() && !isPastEnd(); }

        Step fingerStep(double travel) const;
        Step freeStep(double elapsed) const;
        Step animatedStep() const;
        bool isNegligible(Step) const;
        void move(Step, double elapsed);
        void jumpTo(double);
        void stop();

        double extent = 0;
        double window = 0;
        double position = 0;
        // The position before the last step; free scrolling continues that step.
        double previous = 0;
        double speed = 0;
        double target = 0;
        double animatedSpeed = 0;
    };

    void onMouseDown(Point);
    void onMouseMove(Point);
    void onMouseOut(Point);
    void onMouseUp(Point);
    void startStepping();
    void onEnterFrame();
    void manageFingerScrolling(double elapsed);
    void manageFreeScrolling(double elapsed);
    void manageForcedAnimatedScrolling(double elapsed);
    void moveContentFromDelta(Axis::Step x, Axis::Step y, double elapsed);
    void stopMovement();
    void showWindow();

    Scope m_binding;
    Scope m_touch;
    Handle m_frameStep;
    Ref<Node> m_content;
    Ref<Container> m_container;
    Rect m_containerViewport;
    Axis m_x;
    Axis m_y;

    bool m_touchingScreen = false;
    bool m_pendingTouch = false;
    bool m_forcedAnimatedScrolling = false;
    // In stage units: the last one applied, and the last one reported.
    Point m_previousFingerPosition;
    Point m_currentFingerPosition;
    Millis m_timeOfLastFrame{0};
    Millis m_timeOfLastMouseDown{0};
};

}
