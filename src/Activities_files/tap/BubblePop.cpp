/*
 * Bubbles are moved out of the scene into an invisible field, where a per-frame loop moves them,
 * turns them back at the margins and lets whole ones push each other away. A touch takes a bubble
 * through burst, absence and return. The flag `isWhole` ties these together: it drops at the
 * burst, which shuts out further touches and collisions, and is set again on return.
 */
#include "Activities_files/tap/BubblePop.h"

#include "Activities_files/skeleton/CommonSounds.h"
#include "runtime/Drawing.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr Millis timeAway = 700ms;
constexpr double marginInWidths = 1.5;
constexpr double scaleStep = 0.12;
constexpr double leastSpeed = -1;
constexpr double greatestSpeed = 7;
constexpr Point velocityOnReturn{1, 1};

// Handles one axis at a time. With limits 90 and 600, position 604 and speed 5 become 600 and -5;
// a position on a limit is left alone.
void bounce(double& position, double& speed, double least, double most)
{
    if (position >= least && position <= most)
        return;
    position = position < least ? least : most;
    speed = -speed;
}

}

void BubblePop::start()
{
    hand().hide();
    auto field = make<Container>();
    // The outline is there to give the field its size.
    field->graphics().stroke(Path::rectangle({0, 0, width(), height()}), {.color = 0xff0000, .alpha = 0}, 1);
    m_field = field.get();
    addToStage(field);

    for (Clip* clip : upperClipsContaining(scene(), "bubble"))
        m_bubbles.push_back({.clip = clip});
    // The list is complete before this loop, since the handlers hold references to its elements.
    for (Bubble& bubble : m_bubbles) {
        appear(bubble);
        bubble.velocity = {random().between(leastSpeed, greatestSpeed), random().between(leastSpeed, greatestSpeed)};
        // A finger that comes down without moving, as a mouse does, must burst a bubble too.
        for (Touch touch : {Touch::Press, Touch::Move})
            input().on(*bubble.clip, touch, [this, &bubble] { burst(bubble); });
    }
    for (Bubble& bubble : m_bubbles)
        m_field->add(*bubble.clip);

    scope().everyFrame([this] {
        for (Bubble& bubble : m_bubbles)
            drift(bubble);
    });
}

void BubblePop::appear(Bubble& bubble)
{
    auto anywhereUpTo = [this](double most) -> double { return random().range(0, static_cast<int>(most)); };
    bubble.isWhole = true;
    bubble.clip->gotoAndStop(1);
    // The place may lie inside the margin; the next drift() then puts the bubble on the limit and
    // reverses its speed.
    bubble.clip->setPosition({anywhereUpTo(m_field->width()), anywhereUpTo(m_field->height())});
    // A draw of 8 gives a scale of 0.96.
    bubble.clip->setScale(random().range(7, 10) * scaleStep);
    bubble.clip->show();
}

void BubblePop::burst(Bubble& bubble)
{
    // Press and move both arrive here, often many times for one finger; the first one bursts the
    // bubble and the rest find the flag down.
    if (!std::exchange(bubble.isWhole, false))
        return;
    playEffect(bubbleBurst);
    // The frame loop still visits a burst bubble, so it needs a zero velocity to stay in place.
    bubble.velocity = {};
    playToEnd(scope(), *bubble.clip, [this, &bubble] {
        bubble.clip->hide();
        scope().after(timeAway, [this, &bubble] {
            appear(bubble);
            bubble.velocity = velocityOnReturn;
        });
    });
}

void BubblePop::drift(Bubble& bubble)
{
    Clip& clip = *bubble.clip;
    clip.moveBy(bubble.velocity);

    Point position = clip.position();
    // The margin follows the bubble's current width: one 60 wide turns 90 units from the edge.
    double margin = marginInWidths * clip.width();
    bounce(position.x, bubble.velocity.x, margin, m_field->width() - margin);
    bounce(position.y, bubble.velocity.y, margin, m_field->height() - margin);
    clip.setPosition(position);

    for (Bubble& other : m_bubbles) {
        // A pair is looked at from both sides within a frame, so it can be pushed twice if the
        // first push leaves it overlapping.
        if (bubble.isWhole && other.isWhole && &other != &bubble && clip.overlaps(*other.clip))
            pushApart(bubble, other);
    }
}

// They exchange their speeds along the line between them.
void BubblePop::pushApart(Bubble& first, Bubble& second)
{
    Point apart = second.clip->position() - first.clip->position();
    // Two bubbles on the same spot have no line between them, and its length would be a divisor of
    // zero.
    if (apart.length() == 0)
        return;
    Point direction = apart * (1 / apart.length());
    // One unit each way, besides the change of speed, helps to part them before the next test.
    first.clip->moveBy(direction * -1);
    second.clip->moveBy(direction);

    Point relative = second.velocity - first.velocity;
    // The relative velocity is projected on the line; what lies across it stays as it was. With
    // the second bubble to the right, velocities (3, 0) and (-1, 0) give -4 along the line, and
    // the bubbles leave with (-1, 0) and (3, 0).
    Point exchanged = direction * (relative.x * direction.x + relative.y * direction.y);
    first.velocity = first.velocity + exchanged;
    second.velocity = second.velocity - exchanged;
}

}
