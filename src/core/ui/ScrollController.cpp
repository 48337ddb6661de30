/*
 * Scrolls a node by shifting a window over it, while the node itself stays put. Touch handlers
 * mostly just note where the finger is; a frame step then picks one of three movements: a forced
 * scroll, following the finger, or free coasting with a spring at the edges. Each asks both axes
 * for a step, and moveContentFromDelta() applies the steps and shows the result. An axis holds its
 * momentum as the gap between `previous` and `position`, so making the two equal is what ends
 * coasting.
 */
#include "core/ui/ScrollController.h"

#include "core/Singletons.h"
#include "runtime/Container.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

#include <cmath>
#include <utility>

namespace plinkwood {

namespace {

// In the content's units and milliseconds.
constexpr double SCROLLING_MIN_AMPLITUDE = 1;
constexpr double SCROLLING_MIN_SPEED = 0.05;
constexpr double SCROLLING_MAX_SPEED = 10;
constexpr double FREE_SCROLLING_FRICTION_COEF = 0.0005;
constexpr double BOUNCING_FRICTION_COEF = 3;
constexpr double BOUNCING_SPRING_RATE = 0.03;
constexpr double BOUNCING_FINGER_SLOW_DOWN_COEF = 0.5;
constexpr double FORCED_ANIMATED_SCROLLING_MIN_DURATION = 1500;
constexpr double FORCED_ANIMATED_SCROLLING_MAX_SPEED = 1;
// The spring pulls to a point this far inside the edge, so that it reaches the edge in finite time.
constexpr double SPRING_TARGET_OFFSET = 10;

// Cuts off the fraction, but forgives what a trip through the stage's units has rounded away.
double whole(double length)
{
    // 99.9999999 gives 100, while 99.5 still gives 99; the nudge follows the sign, so negative
    // lengths behave alike.
    return std::trunc(length + std::copysign(1e-6, length));
}

}

ScrollController::Axis::Step ScrollController::Axis::fingerStep(double travel) const
{
    // Beyond an edge the content follows at half the finger's pace: a travel of 20 moves it by 10.
    return {isWithinContent() ? travel : travel * BOUNCING_FINGER_SLOW_DOWN_COEF, SCROLLING_MAX_SPEED};
}

// One implicit step of a damped spring, which within the content is friction alone.
ScrollController::Axis::Step ScrollController::Axis::freeStep(double elapsed) const
{
    double friction = (isWithinContent() ? FREE_SCROLLING_FRICTION_COEF : BOUNCING_FRICTION_COEF) * elapsed;
    double spring = isWithinContent() ? 0 : BOUNCING_SPRING_RATE * elapsed * elapsed;
    double anchor = isBeforeStart() ? SPRING_TARGET_OFFSET : farRest() - SPRING_TARGET_OFFSET;
    // The gap between `position` and `previous` is carried on, less friction. Within the content,
    // 16 ms after a move from 90 to 100, friction is 0.008 and `next` is (100 * 2.008 - 90) /
    // 1.008, about 109.9. At rest at -20, friction is 48 and the spring 7.68, which brings it to
    // about -15.9.
    double next = (position * (2 + friction) - previous + spring * anchor) / (1 + friction + spring);

    // A spring that would carry the content across its edge ends on the edge, so the momentum does
    // not run on inside.
    if (position < 0 && next > 0)
        return {-position, SCROLLING_MAX_SPEED, true};
    if (position > farRest() && next < farRest())
        return {farRest() - position, SCROLLING_MAX_SPEED, true};
    return {next - position, SCROLLING_MAX_SPEED};
}

ScrollController::Axis::Step ScrollController::Axis::animatedStep() const
{
    if (position > 0 && target < 0)
        return {-position, animatedSpeed, true};
    if (position < farRest() && target > farRest())
        return {farRest() - position, animatedSpeed, true};
    return {target - position, animatedSpeed};
}

bool ScrollController::Axis::isNegligible(Step step) const
{
    // A step that lands exactly on an edge counts however short it is, or the content would stop a
    // fraction away from it.
    bool endsAtRest = step.distance == -position || step.distance == farRest() - position;
    return std::abs(step.distance) < SCROLLING_MIN_AMPLITUDE && !endsAtRest;
}

void ScrollController::Axis::move(Step step, double elapsed)
{
    double reach = step.maxSpeed * elapsed;
    double distance = std::clamp(step.distance, -reach, reach);
    previous = position;
    position += distance;
    // Arrivals are tested by equality, which a sum may miss by a hair.
    for (double mark : {0.0, farRest(), target}) {
        if (distance == mark - previous)
            position = mark;
    }

    // Averaging lets the speed die away over a few frames once movement has ended: 0.3, 0.15,
    // 0.075, then 0.0375, which is below the minimum and becomes 0.
    speed = (distance / elapsed + speed) / 2;
    if (std::abs(speed) < SCROLLING_MIN_SPEED)
        speed = 0;
}

void ScrollController::Axis::jumpTo(double place)
{
    position = previous = place;
}

void ScrollController::Axis::stop()
{
    previous = position;
    speed = 0;
}

ScrollController::ScrollController()
    : m_binding(theRuntime())
    , m_touch(theRuntime())
{
}

ScrollController::~ScrollController()
{
    removeScrollControll();
}

void ScrollController::addScrollControll(
    Node& content, Container& container, std::optional<Rect> containerViewport, double scrollratio)
{
    if (m_content) {
        Log::warning("ScrollController Error - This controller is already in use.");
        return;
    }
    m_content = share(content);
    m_container = share(container);
    content.setScrollWindow({});

    Rect all = container.localBounds();
    m_containerViewport
        = containerViewport.value_or(Rect{whole(all.x), whole(all.y), whole(all.width), whole(all.height)});
    // The window is kept in the content's units: if the content is drawn at half size, a viewport
    // 400 high shows 800 of it.
    auto inContent = [&](Point point) { return content.fromStage(container.toStage(point)); };
    Point window = inContent({m_containerViewport.right(), m_containerViewport.bottom()})
        - inContent(m_containerViewport.topLeft());
    Size extent = content.localBounds().size();

    m_x = {.extent = whole(extent.width * scrollratio), .window = whole(window.x)};
    m_y = {.extent = whole(extent.height * scrollratio), .window = whole(window.y)};
    showWindow();

    m_binding.on(container, Touch::Press, [this](TouchEvent& event) { onMouseDown(event.point); });
}

void ScrollController::removeScrollControll()
{
    if (!m_content)
        return;
    m_binding.clear();
    m_touch.clear();
    std::exchange(m_content, nullptr)->setScrollWindow({});
    // Removal in mid-scroll would otherwise leave the children deaf to touches.
    std::exchange(m_container, nullptr)->setChildrenTouchable(true);
    m_containerViewport = {};
    m_x = m_y = {};
    m_touchingScreen = m_pendingTouch = m_forcedAnimatedScrolling = false;
}

void ScrollController::scrollTo(Point point, Motion motion)
{
    if (!m_content)
        return;
    if (motion == Motion::Jump) {
        m_x.jumpTo(point.x);
        m_y.jumpTo(point.y);
        showWindow();
        return;
    }

    m_x.target = point.x;
    m_y.target = point.y;
    for (Axis* axis : {&m_x, &m_y}) {
        double distance = std::abs(axis->target - axis->position);
        // A way of 300 goes at 0.2 and takes the full 1500 ms; one of 3000 is held to a speed of 1
        // and takes 3000 ms.
        axis->animatedSpeed
            = std::min(FORCED_ANIMATED_SCROLLING_MAX_SPEED, distance / FORCED_ANIMATED_SCROLLING_MIN_DURATION);
    }
    m_forcedAnimatedScrolling = true;
    // Time spent idle must not count, or the first step would cover it all at once.
    m_timeOfLastFrame = theRuntime().now();
    startStepping();
}

void ScrollController::scrollToTop(Motion motion)
{
    scrollTo({m_x.position, 0}, motion);
}

void ScrollController::scrollToBottom(Motion motion)
{
    scrollTo({m_x.position, m_y.farRest()}, motion);
}

void ScrollController::scrollToLeft(Motion motion)
{
    scrollTo({0, m_y.position}, motion);
}

void ScrollController::scrollToRight(Motion motion)
{
    scrollTo({m_x.farRest(), m_y.position}, motion);
}

void ScrollController::onMouseDown(Point finger)
{
    m_touchingScreen = true;
    m_timeOfLastMouseDown = theRuntime().now();
    m_previousFingerPosition = m_currentFingerPosition = finger;

    m_touch.clear();
    m_touch.on(*m_container, Touch::Move, [this](TouchEvent& event) { onMouseMove(event.point); });
    m_touch.on(*m_container, Touch::Out, [this](TouchEvent& event) { onMouseOut(event.point); });
    // On the stage, so that a finger lifted over a button that lies above the container also ends the drag.
    m_touch.on(theStage(), Touch::Release, [this](TouchEvent& event) { onMouseUp(event.point); });
    startStepping();
}

void ScrollController::onMouseMove(Point finger)
{
    m_currentFingerPosition = finger;
    // Makes the next frame follow this move even if the finger has been lifted by then.
    m_pendingTouch = true;
}

void ScrollController::onMouseOut(Point finger)
{
    if (!m_container->boxContains(finger))
        onMouseUp(finger);
}

void ScrollController::onMouseUp(Point finger)
{
    m_touchingScreen = false;
    m_touch.clear();
    // Once a frame has run since the press, the frame step carries on by itself. A shorter touch
    // is settled here: lifted where it was last seen, it halts coasting; otherwise a step is taken
    // at once.
    if (m_timeOfLastMouseDown < m_timeOfLastFrame)
        return;
    if (finger == m_currentFingerPosition)
        stopMovement();
    else
        onEnterFrame();
}

void ScrollController::startStepping()
{
    if (!m_frameStep.isActive())
        m_frameStep = m_binding.everyFrame([this] { onEnterFrame(); });
}

void ScrollController::onEnterFrame()
{
    Millis now = theRuntime().now();
    double elapsed = (now - std::exchange(m_timeOfLastFrame, now)).count();
    // move() divides by the elapsed time, and a call from onMouseUp() can come in the same instant
    // as a frame.
    if (elapsed == 0)
        return;

    if (m_forcedAnimatedScrolling)
        manageForcedAnimatedScrolling(elapsed);
    else if (m_touchingScreen || m_pendingTouch)
        manageFingerScrolling(elapsed);
    else
        manageFreeScrolling(elapsed);

    bool isStill = m_x.speed == 0 && m_y.speed == 0;
    // The frame step outlives the movement while the content is beyond an edge, where the spring
    // must still bring it back.
    if (isStill && !m_forcedAnimatedScrolling && !m_touchingScreen && m_x.isWithinContent() && m_y.isWithinContent())
        m_frameStep.cancel();
    // Children take no touches while the content moves, so that a drag does not end as a tap on
    // one of them.
    m_container->setChildrenTouchable(isStill);
}

void ScrollController::manageFingerScrolling(double elapsed)
{
    // The window moves against the finger: dragging from y 500 up to 470 gives a travel of 30 at
    // full size, which shows what lies further down.
    Point travel = m_content->fromStage(m_previousFingerPosition) - m_content->fromStage(m_currentFingerPosition);
    moveContentFromDelta(m_x.fingerStep(horizontalScrollingEnabled ? travel.x : 0),
        m_y.fingerStep(verticalScrollingEnabled ? travel.y : 0), elapsed);
    m_previousFingerPosition = m_currentFingerPosition;
    m_pendingTouch = false;
}

void ScrollController::manageFreeScrolling(double elapsed)
{
    moveContentFromDelta(m_x.freeStep(elapsed), m_y.freeStep(elapsed), elapsed);
}

void ScrollController::manageForcedAnimatedScrolling(double elapsed)
{
    // An axis that had no way to go has no speed, and would never come back from a jump.
    auto hasArrived = [](const Axis& axis) { return axis.position == axis.target || axis.animatedSpeed == 0; };
    if (hasArrived(m_x) && hasArrived(m_y)) {
        stopMovement();
        m_forcedAnimatedScrolling = false;
        return;
    }
    moveContentFromDelta(m_x.animatedStep(), m_y.animatedStep(), elapsed);
}

void ScrollController::moveContentFromDelta(Axis::Step x, Axis::Step y, double elapsed)
{
    for (auto [axis, step] : {std::pair{&m_x, x}, std::pair{&m_y, y}}) {
        // A forced step is all of the way left, so dropping short ones would strand it at 299.5
        // for a target of 300.
        if (!m_forcedAnimatedScrolling && axis->isNegligible(step))
            step.distance = 0;
        axis->move(step, elapsed);
    }
    // An axis that reaches its edge halts the other one too.
    if (x.endsMotion || y.endsMotion)
        stopMovement();
    showWindow();
}

void ScrollController::stopMovement()
{
    m_x.stop();
    m_y.stop();
}

void ScrollController::showWindow()
{
    m_content->setScrollWindow(Rect{m_x.position, m_y.position, m_x.window, m_y.window});
}

}
