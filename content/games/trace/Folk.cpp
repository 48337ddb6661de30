/*
 * Turns a drawing into a character by finding its roomiest place and putting a face there, with
 * limbs behind the body if wanted. Both entry points measure the body's outline through middleOf,
 * so face and shoulders share one height. Mood picks the eyes, the mouth and the way the arms
 * point.
 */
#include "games/trace/Folk.h"

#include "kit/ArtOperations.h"
#include "kit/Sketch.h"

#include <algorithm>

namespace content {

using namespace sketch;
using namespace palette;

namespace {

constexpr double limbWidth = 20;

Art face(Mood mood)
{
    const auto cheeks = mirrored(oval({96, 28}, {48, 32}, white.withAlpha(0.4)));
    if (mood == Mood::Blinking)
        return cheeks + mirrored(stroke("M32 -18 q24 24 48 0", ink, 10)) + oval({0, 42}, {26, 30}, ink);
    // The glints are repeated, not mirrored, so that both sit 6 to the left of their eye's middle.
    const auto eyes = mirrored(oval({54, -22}, {38, 50}, ink)) + repeated(disc({-60, -33}, 8, white), 2, {108, 0});
    if (mood != Mood::Happy)
        return cheeks + eyes + stroke("M-34 28 q34 38 68 0", ink, 10);
    return cheeks + eyes + shape("M-42 22 h84 a42 46 0 0 1 -84 0 z", ink)
        + shape("M-23 60 q23 -28 46 0 q-23 17 -46 0 z", pink);
}

// In a long shape the roomiest place may be anywhere along its middle.
InnerPoint middleOf(const Path& body)
{
    auto inner = innerPoint(body);
    inner.point.x = 0;
    return inner;
}

// Returns the last point still inside, so it is exact to one step. A zero step would never end.
Point edgeOf(const Path& body, Point from, Point step)
{
    while (contains(body, from + step))
        from += step;
    return from;
}

Art arm(Point shoulder, Point reach)
{
    const auto hand = shoulder + reach;
    return line(Path().moveTo(shoulder).quadTo({hand.x, shoulder.y}, hand), ink, limbWidth) + disc(hand, 27, ink)
        + disc(hand, 21, white);
}

}

Art withFace(const Art& body, Mood mood)
{
    const auto [middle, room] = middleOf(coverage(body));
    // The face is drawn for a room of 150 and grows by at most 1.15, which it reaches at 172.5.
    return body + face(mood).scaled(std::min(1.15, room / 150)).moved(middle);
}

Art withLimbs(const Art& body, Mood mood)
{
    const auto outline = coverage(body);
    const auto middle = middleOf(outline).point;
    const double sole = outline.bounds().bottom() + 76;
    const auto leg = line(segment(middle + Point{54, 0}, {58, sole - 20}), ink, limbWidth)
        + shape("M-22 0 v-18 q0 -26 34 -26 q48 4 48 44 z", coral.darker(0.12)).moved({58, sole});
    // Legs start at the body's middle and the limbs are drawn first, so the body hides where they
    // join.
    Art limbs = mirrored(leg);
    for (const int side : {-1, 1})
        limbs += arm(edgeOf(outline, middle, {side * 8, 0}), {side * 62, mood == Mood::Happy ? -84 : 60});
    return limbs + withFace(body, mood);
}

Art plump(const Path& form, Color color)
{
    // The lighter copy is cut by the form moved up and left, which leaves a dark edge at the lower
    // right.
    return fill(form, color.darker(0.1)) + fill(intersect(form, form.moved({-12, -20})), color);
}

}
