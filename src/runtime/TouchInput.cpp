/*
 * Takes each accepted point through moveFingerTo(), which moves the dragged node, finds the target
 * and has hover() report what was left and entered; only then does the caller send its own event.
 * send() bubbles an event from its target up through the ancestors. Moves count only while the
 * finger is down.
 */
#include "runtime/TouchInput.h"

#include "runtime/Runtime.h"

#include <utility>

namespace plinkwood {

namespace {

// Some games count moves, and a fast mouse must not finish them at once.
constexpr Millis moveInterval = 16ms;

// The chain holds references, so a container that a listener removes stays alive until the walk is
// over.
std::vector<Ref<Container>> chainFrom(Container* container)
{
    std::vector<Ref<Container>> chain;
    for (; container; container = container->parent())
        chain.push_back(share(*container));
    return chain;
}

}

TouchInput::TouchInput(Runtime& runtime)
    : m_runtime(runtime)
{
}

void TouchInput::press(Point point)
{
    if (std::exchange(m_isDown, true))
        return;
    Ref<Container> target = moveFingerTo(point);
    m_pressed = target;
    send(Touch::Press, *target);
}

void TouchInput::move(Point point)
{
    if (!m_isDown)
        return;
    // Only the latest point waits. Moves at 0, 5 and 10 ms give one event at once and one from 16
    // ms on, with the third point.
    m_waitingMove = point;
    deliverDue();
}

void TouchInput::deliverDue()
{
    if (!m_waitingMove || m_runtime.now() < m_nextMoveAllowed)
        return;
    m_nextMoveAllowed = m_runtime.now() + moveInterval;
    send(Touch::Move, *moveFingerTo(*m_waitingMove));
}

Deadline TouchInput::next() const
{
    return m_waitingMove ? Deadline(m_nextMoveAllowed) : std::nullopt;
}

void TouchInput::release(Point point)
{
    if (!m_isDown)
        return;
    Ref<Container> target = moveFingerTo(point);
    // The press is over before these listeners run, so Release and Tap already find isDown()
    // false.
    Ref<Container> pressed = std::move(m_pressed);
    m_isDown = false;
    send(Touch::Release, *target);
    send(target == pressed ? Touch::Tap : Touch::ReleaseOutside, *pressed);
    hover(nullptr);
}

std::shared_ptr<Subscription> TouchInput::startDrag(Node& node, DragOptions options)
{
    if (m_drag)
        m_drag->cancel();
    m_drag = std::make_shared<Drag>();
    m_drag->node = share(node);
    m_drag->bounds = options.bounds;
    if (options.grip == DragOptions::Grip::WhereGrabbed)
        m_drag->offset = node.stagePosition() - m_finger;
    else
        followFinger();
    return m_drag;
}

Ref<Container> TouchInput::moveFingerTo(Point point)
{
    // A newer point replaces a waiting move, which would otherwise arrive later and take the
    // finger back.
    m_waitingMove.reset();
    // The dragged node moves before the hit test, so the target is found with the node in its new
    // place.
    if (std::exchange(m_finger, point) != point)
        followFinger();
    Container* hit = m_runtime.stage().targetAt(point);
    Ref<Container> target = share<Container>(hit ? *hit : m_runtime.stage());
    hover(target);
    return target;
}

void TouchInput::followFinger()
{
    Ref<Node> node = m_drag ? m_drag->node.lock() : nullptr;
    if (!node)
        return;
    node->setStagePosition(m_finger + m_drag->offset);
    if (m_drag->bounds)
        node->setPosition(m_drag->bounds->clamp(node->position()));
}

void TouchInput::hover(const Ref<Container>& target)
{
    if (!m_hovered.empty() && m_hovered.front() == target)
        return;
    // From a button to the panel around it, the button gets Out and RollOut and the panel gets
    // Over, but no RollOver, because the panel is in both chains.
    Chain entered = chainFrom(target.get());
    Chain left = std::exchange(m_hovered, entered);

    auto roll = [&](Touch kind, const Chain& chain, const Chain& except) {
        for (auto& container : chain) {
            TouchEvent event{kind, m_finger, *container};
            if (!std::ranges::count(except, container))
                callListeners(*container, event);
        }
    };
    if (!left.empty())
        send(Touch::Out, *left.front());
    roll(Touch::RollOut, left, entered);
    roll(Touch::RollOver, entered, left);
    if (target)
        send(Touch::Over, *target);
}

void TouchInput::send(Touch kind, Container& target)
{
    target.touched(kind);
    TouchEvent event{kind, m_finger, target};
    for (auto& container : chainFrom(&target)) {
        // Checked once per container: after stopBubbling() the other listeners of the same
        // container still get the event.
        if (event.bubbles)
            callListeners(*container, event);
    }
}

void TouchInput::callListeners(Container& container, TouchEvent& event)
{
    for (auto& listener : container.m_listeners.active()) {
        if (listener->kind == event.kind)
            m_runtime.run([&] { listener->call(event); });
    }
}

}
