/*
 * Moves node properties from the values they have at the start towards the goals of a tween. Timed
 * and frame-counted tweens share one list and differ only in how they reckon the passes done:
 * stepTimed() from the clock, stepCounted() from a frame counter. Both hand that number to step(),
 * which starts a tween if need be, shows it, and runs its callbacks. When a tween starts, older
 * ones on the same node give up the properties it claims.
 */
#include "runtime/Tweens.h"

#include "runtime/Runtime.h"

namespace plinkwood {

namespace {

constexpr double stepsPerSecond = 60;

struct Property {
    std::optional<double> Tween::*goal;
    double (Node::*get)() const;
    void (Node::*set)(double);
};

constexpr std::array<Property, 6> properties{{
    {&Tween::x, &Node::x, &Node::setX},
    {&Tween::y, &Node::y, &Node::setY},
    {&Tween::scaleX, &Node::scaleX, &Node::setScaleX},
    {&Tween::scaleY, &Node::scaleY, &Node::setScaleY},
    {&Tween::rotation, &Node::rotation, &Node::setRotation},
    {&Tween::alpha, &Node::alpha, &Node::setAlpha},
}};

}

class RunningTween final : public Subscription {
public:
    RunningTween(Node& node, Tween tween, Millis now)
        : node(share(node))
        , tween(std::move(tween))
        , startsAt(now + this->tween.delay)
    {
        // The property table has no entry for both axes, so the common scale becomes two goals
        // here and overrides them if they were given.
        if (this->tween.scale)
            this->tween.scaleX = this->tween.scaleY = this->tween.scale;
    }

    bool isTimed() const { return tween.frames <= 0; }
    bool isEndless() const { return tween.repeats == Tween::forever; }
    Millis endsAt() const { return startsAt + tween.duration * (tween.repeats + 1); }

    double passesAt(Millis now) const
    {
        // Asked first, so that a finite tween of no duration is over at once. Below, the minimum
        // of 1 ms keeps an endless one from dividing by zero.
        if (!isEndless() && now >= endsAt())
            return tween.repeats + 1;
        return (now - startsAt) / std::max(tween.duration, Millis(1));
    }

    void yieldTo(const RunningTween& newer)
    {
        bool lostAny = false;
        bool keptAny = false;
        for (const Property& property : properties) {
            auto& goal = tween.*property.goal;
            if (goal && newer.tween.*property.goal) {
                goal.reset();
                lostAny = true;
            }
            keptAny |= goal.has_value();
        }
        if (lostAny && !keptAny)
            cancel();
    }

    // Gives whether the last pass is over.
    bool show(Node& target, double passes) const
    {
        // A finished tween is held at the end of its last pass; plain flooring would take 1.0
        // passes for the start of a second one. With reversal, 1.25 passes are a quarter into pass
        // 1, so progress is 0.75.
        bool isOver = !isEndless() && passes >= tween.repeats + 1;
        double pass = isOver ? tween.repeats : std::floor(passes);
        double progress = isOver ? 1 : passes - pass;
        if (tween.reverses && std::fmod(pass, 2) == 1)
            progress = 1 - progress;
        for (std::size_t index = 0; index < properties.size(); ++index) {
            if (auto goal = tween.*properties[index].goal)
                (target.*properties[index].set)(std::lerp(from[index], *goal, eased(tween.ease, progress)));
        }
        return isOver;
    }

    std::weak_ptr<Node> node;
    Tween tween;
    Millis startsAt;
    bool hasStarted = false;
    int framesDone = 0;
    std::array<double, properties.size()> from{};

private:
    // This clears callbacks that may be running, hence the copies in step().
    void release() override { tween.onUpdate = tween.onEnd = nullptr; }
};

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

std::shared_ptr<Subscription> Tweens::add(Node& node, Tween tween, Millis now)
{
    // With nothing active the last step may be long past, so the beat starts afresh from now.
    if (m_tweens.isEmpty())
        m_lastStep = now;
    auto running = m_tweens.add(node, std::move(tween), now);
    if (running->startsAt <= now)
        start(*running);
    return running;
}

void Tweens::start(RunningTween& running)
{
    running.hasStarted = true;
    Ref<Node> node = running.node.lock();
    for (std::size_t index = 0; index < properties.size(); ++index)
        running.from[index] = (*node.*properties[index].get)();
    for (auto& other : m_tweens.active()) {
        // Tweens still in their delay keep their goals; they take the properties over when they
        // start themselves.
        if (other.get() != &running && other->hasStarted && other->node.lock() == node)
            other->yieldTo(running);
    }
}

void Tweens::step(Runtime& runtime, RunningTween& running, double passes)
{
    Ref<Node> node = running.node.lock();
    if (!node)
        running.cancel();
    // A callback earlier in the same pass may have cancelled this tween, as the list being walked
    // is a copy.
    if (!running.isActive())
        return;
    if (!running.hasStarted)
        start(running);

    bool isOver = running.show(*node, passes);
    if (Callback onUpdate = running.tween.onUpdate)
        runtime.run(onUpdate);
    if (!isOver)
        return;
    // Read after onUpdate, which may have cancelled the tween and so emptied onEnd, but before
    // cancel() empties it here.
    Callback onEnd = running.tween.onEnd;
    running.cancel();
    if (onEnd)
        runtime.run(onEnd);
}

void Tweens::stepTimed(Runtime& runtime)
{
    Millis now = runtime.now();
    if (Deadline due = next(); !due || *due > now)
        return;
    m_lastStep = now;
    for (auto& running : m_tweens.active()) {
        if (running->isTimed() && running->startsAt <= now)
            step(runtime, *running, running->passesAt(now));
    }
}

Deadline Tweens::next()
{
    Deadline first;
    for (auto& running : m_tweens.active()) {
        if (!running->isTimed())
            continue;
        // A started tween waits for the next beat, a delayed one for its start. The end counts as
        // well, so the last values don't wait for a beat.
        first = earlier(first, running->hasStarted ? beatAfter(m_lastStep, stepsPerSecond) : running->startsAt);
        if (!running->isEndless())
            first = earlier(first, running->endsAt());
    }
    return first;
}

void Tweens::stepCounted(Runtime& runtime)
{
    for (auto& running : m_tweens.active()) {
        // Counted up before the division: with 12 frames the first step shows 1/12 and the twelfth
        // ends the pass.
        if (!running->isTimed() && running->startsAt <= runtime.now())
            step(runtime, *running, static_cast<double>(++running->framesDone) / running->tween.frames);
    }
}

bool Tweens::needsTicks()
{
    return !std::ranges::all_of(m_tweens.active(), &RunningTween::isTimed);
}

}
