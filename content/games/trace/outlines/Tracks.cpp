/*
 * Draws the tracks that run round a figure and the travellers that tour them. Each kind of track
 * is a set of colours, a pattern with its step, and a traveller, all drawn as if the route ran to
 * the right. Laying the track and touring it both turn that art by the route's heading at each
 * point, so new art must face right too.
 */
#include "games/trace/outlines/Tracks.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <cmath>

namespace content {

using namespace sketch;
using namespace palette;

namespace {

constexpr Color glass = rgb(0xc9efff);

// The art and its mirror image about y = 0.
Art onBothSides(const Art& art)
{
    return art + art.scaled(1, -1);
}

Art car()
{
    // The wheels come first so that the body covers their inner part and only 5 units stick out on
    // each side.
    return onBothSides(repeated(box({-34, 20, 22, 11}, ink, 4), 2, {46, 0})) + box({-46, -26, 92, 52}, red, 21)
        + box({-30, -20, 54, 40}, glass, 13) + box({-20, -21, 29, 42}, red.lighter(0.2), 7)
        + onBothSides(oval({39, 13}, {8, 12}, sun));
}

Art engine()
{
    return onBothSides(repeated(box({-42, 20, 22, 10}, ink, 4), 3, {27, 0})) + shape("M36 -25 l22 25 l-22 25 z", sun)
        + box({-20, -22, 62, 44}, sky, 14) + repeated(box({-2, -22, 5, 44}, sun), 2, {12, 0})
        + box({-50, -28, 40, 56}, red, 9) + box({-42, -18, 24, 36}, red.lighter(0.25), 6) + disc({27, 0}, 12, ink)
        + disc({27, 0}, 6, grey);
}

Art duckling()
{
    return shape("M-54 0 q14 -30 44 -30 q34 0 34 30 t-34 30 q-30 0 -44 -30 z", sun)
        + onBothSides(shape("M-34 14 q18 -10 36 0 q-10 18 -36 0 z", sun.darker(0.12))) + oval({46, 0}, {28, 22}, orange)
        + disc({22, 0}, 22, sun.lighter(0.25)) + onBothSides(disc({30, 11}, 4, ink));
}

Art sprinkle(Point place, double degrees, Color color)
{
    // Turned before it is moved, so that it spins about its own middle and not about the
    // pattern's.
    return stroke("M-6 0 h12", color, 7).turned(degrees).moved(place);
}

}

Art Track::along(const Path& route) const
{
    constexpr double edgeWidth = 7;
    // The patterns are drawn for a bed this wide, and grow with it.
    constexpr double patternBed = 62;
    constexpr double bedWidth = trackWidth - 2 * edgeWidth;
    constexpr double growth = bedWidth / patternBed;
    // Widest first: each narrower line leaves a rim of the one below it showing.
    Art art = line(route.moved({0, 7}), ink.withAlpha(0.14), trackWidth + 8) + line(route, white, trackWidth + 8)
        + line(route, edge, trackWidth) + line(route, bed, bedWidth);
    // A whole number of repeats closes the ring without a gap or an overlap. At a growth of 1, a
    // route of 1500 with a step of 42 gets 36 of them, about 41.7 apart.
    const double count = std::round(length(route) / (patternStep * growth));
    for (int index = 0; index < count; ++index)
        art += pattern.scaled(growth)
                   .turned(headingAlong(route, index / count))
                   .moved(pointAlong(route, index / count));
    return art;
}

Clip Track::touring(const Path& route, double start) const
{
    constexpr int framesEach = 3;
    constexpr double stride = 22;
    const double strides = std::round(length(route) / stride);
    Pose pose{.at = pointAlong(route, start), .turn = headingAlong(route, start)};
    Motion lap(pose);
    for (int index = 1; index <= strides; ++index) {
        // Wraps past the route's end. The last stride comes out at the start again, so the loop
        // closes.
        const double fraction = std::fmod(start + index / strides, 1);
        pose.at = pointAlong(route, fraction);
        // Adds the shortest turn instead of setting the heading: from 350 to 10 it goes on to 370.
        // Otherwise the traveller would spin nearly all the way back where the heading wraps.
        pose.turn += std::remainder(headingAlong(route, fraction) - pose.turn, 360);
        lap.to(framesEach, pose, Ease::Linear);
    }
    return looping(withRim(traveller, 4), lap);
}

Track track::road()
{
    return {rgb(0x66638c), sun, stroke("M-9 0 h18", white, 6), 42, car()};
}

Track track::railway()
{
    const auto sleeper = box({-6, -28, 12, 56}, wood, 3) + onBothSides(stroke("M-15 16 h14", rgb(0xe9e7f2), 5));
    // The two pieces of rail run from -15 to 13, a little longer than the step of 26, so
    // neighbouring repeats join into unbroken rails.
    return {rgb(0x85604e), rgb(0xb98a62), sleeper + onBothSides(stroke("M0 16 h13", rgb(0xe9e7f2), 5)), 26, engine()};
}

Track track::river()
{
    const auto ripple = stroke("M-18 0 q9 -9 18 0 t18 0", sky.lighter(0.6), 5);
    return {rgb(0x2487e0), sky.lighter(0.45), ripple.moved({-16, -11}) + ripple.moved({16, 11}), 88, duckling()};
}

Track track::gardenPath()
{
    const auto stones = oval({-18, -5}, {26, 20}, rgb(0xe6c79c)) + oval({18, 6}, {22, 17}, rgb(0xd3ab7c));
    // The quarter turn makes the picture face right, as touring() expects.
    return {rgb(0x9b6a48), leaf.darker(0.1), stones, 74, picture("ladybug", 92).turned(90)};
}

Track track::icing()
{
    const auto sprinkles
        = sprinkle({-28, -10}, 40, white) + sprinkle({0, 12}, -30, sun) + sprinkle({26, -8}, 100, glass);
    return {rgb(0xe8508f), pink.lighter(0.3), sprinkles, 84, picture("butterfly", 96).turned(90)};
}

Track track::milkyWay()
{
    const auto stars = sparkle(13).moved({-16, -7}) + disc({16, 11}, 4, glass) + disc({10, -15}, 3, pink);
    // This picture needs only an eighth of a turn to point along the route.
    return {rgb(0x6a4fd8), violet.lighter(0.45), stars, 66, picture("rocket", 92, Facing::Right).turned(45)};
}

}
