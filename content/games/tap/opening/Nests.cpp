/*
 * Draws the nests in which the eggs lie. Each helper returns a back and a front, and the egg game
 * puts its clip between the two, so the front edge overlaps the foot of the egg. The nests are
 * drawn around the origin, where the egg stands, and what belongs behind it, such as the shadow on
 * the floor, goes into the back. nestOf chooses the helper, and passes on the random source to
 * those that scatter straws or vary stones.
 */
#include "games/tap/opening/Nests.h"

#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content {

namespace {

using namespace sketch;

constexpr Color straw = rgb(0xd9a05b);
constexpr Color green = rgb(0x2fa85a);

Container enclosing(const Art& back, const Art& front)
{
    // The last two members stay empty: the egg game reads just the back and the front of a nest.
    return {back, front, {}, {}};
}

Art floorShadow()
{
    return groundShadow(540).moved({0, 40});
}

Art straws(Color color, double from, double to, Random& random)
{
    Art twigs;
    for (double angle = from; angle < to; angle += 4) {
        // A point on the unit circle, flattened below to about 200 by 34. With y growing
        // downwards, angles from 180 to 360 lie on the far side and those from 0 to 180 on the
        // near side.
        const auto along = polar(1, angle);
        const Point place{along.x * random.real(185, 225), along.y * 34 + random.real(-34, 6)};
        // The part that depends on along.x tilts the twigs in opposite directions at the two ends,
        // so that they follow the curve of the nest.
        const auto twig = svgPath("M-36 0 q36 14 72 0").turned(random.real(-22, 22) - along.x * 25).moved(place);
        twigs += line(twig, random.chance() ? color.lighter(0.35) : color.darker(0.14), 8);
    }
    return twigs;
}

Container woven(Color color, const Art& beneath, Random& random)
{
    const auto back = beneath + oval({0, -14}, {470, 110}, color.darker(0.3)) + straws(color, 180, 360, random);
    // The near side runs to 184 and not 180 because the loop stops before its end: the last twig
    // is at 180.
    const auto front = shape("M-240 -22 Q0 40 240 -22 Q232 62 0 64 Q-232 62 -240 -22 z", color)
        + straws(color, 0, 184, random).moved({0, 16});
    return enclosing(back, front);
}

// It points right from the origin.
Art leaf(double length, Color color)
{
    // Drawn 100 long and then scaled, vein included: a length of 290 is a scale of 2.9.
    return (shape("M0 0 Q40 -34 100 0 Q40 34 0 0 z", color) + stroke("M6 0 H74", color.lighter(0.3), 2.5))
        .scaled(length / 100);
}

// It reaches across the widest stage, so that an onlooker can sit on it on either side.
Art bough()
{
    Art leaves;
    // Eight pairs of leaves 240 apart spread from -840 to 840, and the branch itself goes on to
    // 1100 on both sides.
    for (const auto place : row(8, {0, 44}, 240))
        leaves += (leaf(100, green).turned(50) + leaf(86, green.lighter(0.2)).turned(125)).moved(place);
    return leaves + stroke("M-1100 60 Q-450 6 0 44 Q450 6 1100 60", palette::brown, 46)
        + mirrored(stroke("M300 28 h70 M450 34 h110", palette::brown.darker(0.2), 6));
}

Container wicker()
{
    const auto body = svgPath("M-222 -60 H222 Q214 62 130 64 H-130 Q-214 62 -222 -60 z");
    const auto weave = repeated(stroke("M-250 -60 l124 124 M-250 64 l124 -124", straw.darker(0.16), 7), 9, {52, 0});
    const auto cloth
        = repeated(disc({-180, -52}, 38, palette::white) + disc({-180, -36}, 8, palette::coral), 6, {72, 0});
    // The weave overshoots the body and is cut to it. The cloth's discs are cut off at -62, and
    // the lip, from -78 to -50, is added last and covers that straight cut.
    return enclosing(floorShadow() + oval({0, -72}, {440, 76}, straw.darker(0.3)),
        fill(body, straw) + clipped(weave, body) + clipped(cloth, rect({-240, -62, 480, 70}))
            + box({-236, -78, 472, 28}, straw.lighter(0.2), 14));
}

Container lilyPad()
{
    // The triangle takes the notch out of the pad's near edge. The same outline, darker and 10
    // lower, gives the pad its thickness.
    const auto pad = subtract(ellipse({0, 4}, {520, 140}), polygon({{70, 34}, {110, 90}, {200, 76}}));
    return enclosing(line(ellipse({0, 14}, {590, 168}), palette::white.withAlpha(0.5), 6)
            + fill(pad.moved({0, 10}), green.darker(0.15)) + fill(pad, green.lighter(0.15)) + groundShadow(260),
        picture("water-lily", 130).standingOn({-185, 50}));
}

// Sand, snow and moon share this dip with a raised rim and differ in colour and trimming. The
// trimming lies on the rim, in front of the egg.
Container hollow(Color color, const Art& trimming)
{
    const auto rim = svgPath("M-270 40 Q-240 -40 -190 -36 Q0 14 190 -36 Q240 -40 270 40 Q0 104 -270 40 z");
    return enclosing(oval({0, -22}, {470, 116}, color.darker(0.06)) + oval({0, -22}, {380, 76}, color.darker(0.24)),
        fill(rim.moved({0, 9}), color.darker(0.14)) + fill(rim, color) + trimming);
}

Container stoneRing(Random& random)
{
    Art back = floorShadow() + oval({0, -6}, {420, 90}, rgb(0x9b7a55));
    Art front;
    for (const auto place : ring(14, {0, -4}, {205, 46})) {
        const auto color = rgb(0xa59cb5).mixed(rgb(0xc99a78), random.real());
        // Stones above the ring's centre line at -4 go behind the egg, and the rest, including one
        // exactly on the line, go in front.
        const auto size = Size{104, 70} * random.real(0.85, 1.1);
        (place.y < -4 ? back : front) += oval(place + Point{0, 6}, size, color.darker(0.18)) + oval(place, size, color)
            + oval(place - Point{16, 14}, size * 0.3, color.lighter(0.35));
    }
    return enclosing(back, front);
}

Container bedOfLeaves()
{
    // A leaf points right, so a negative turn lifts it: the steeper pair stands behind the egg,
    // and the lower leaves spread out in front.
    const auto back = leaf(290, green.darker(0.15)).turned(-42) + leaf(290, green).turned(-16);
    const auto front = leaf(240, green.lighter(0.2)).turned(2) + leaf(150, green.lighter(0.35)).turned(24);
    return enclosing(floorShadow() + mirrored(back).moved({0, 24}), mirrored(front).moved({0, 10}));
}

Container blossom()
{
    const auto petal = [](double length, double angle, Color color) {
        // The ellipse starts at the origin and not around it, so that turning swings the petal
        // about its base.
        return outlined(ellipse({length / 2, 0}, {length, length * 0.46}).turned(angle), color, color.lighter(0.5), 5);
    };
    const auto back
        = leaf(290, green).turned(4) + petal(280, -48, palette::pink.darker(0.08)) + petal(270, -20, palette::pink);
    const auto front = mirrored(petal(200, -4, palette::pink.lighter(0.2)));
    return enclosing(floorShadow() + mirrored(back).moved({0, 20}),
        front.moved({0, 20}) + outlined(ellipse({0, 24}, {190, 90}), palette::pink.lighter(0.35), palette::white, 5));
}

Container clam()
{
    constexpr Color pearl = rgb(0xc9b2ff);
    Art upper;
    // The ribs fan out from the origin. The outermost are drawn first and the middle one last, so
    // each overlaps its outer neighbour.
    for (double angle : {-62, 62, -42, 42, -21, 21, 0})
        upper += outlined(ellipse({0, -160}, {140, 320}).turned(angle), pearl.lighter(0.35), pearl, 6);
    Art lower;
    // Outer ribs tilt and rise with their distance: at x 176 the turn is about -25 degrees and y
    // about -3, against 22 in the middle.
    for (double x : {-176, 176, -92, 92, 0})
        lower += outlined(
            ellipse({150, 100}).turned(-x / 7).moved({x, 22 - std::abs(x) / 7}), pearl, pearl.darker(0.12), 6);
    return enclosing(floorShadow() + upper.scaled(0.9, 1).moved({0, 16}), lower);
}

}

Container nestOf(Nest nest, Random& random)
{
    switch (nest) {
    case Nest::Straw:
        return woven(rgb(0xe8b84f), floorShadow(), random);
    case Nest::Branch:
        return woven(straw, bough(), random);
    case Nest::Basket:
        return wicker();
    case Nest::LilyPad:
        return lilyPad();
    case Nest::Sand:
        return hollow(rgb(0xeebd6c),
            picture("shell", 64).moved({-170, 18}) + picture("starfish", 70).turned(20).moved({160, 24}));
    case Nest::Snow:
        return hollow(rgb(0xc5e4fb), repeated(sparkle(18).moved({-180, 22}), 4, {120, 0}));
    case Nest::Stones:
        return stoneRing(random);
    case Nest::Moon:
        return hollow(rgb(0x9486d0), mirrored(oval({160, 22}, {56, 24}, rgb(0x7c6dbd))));
    case Nest::Leaf:
        return bedOfLeaves();
    case Nest::Blossom:
        return blossom();
    case Nest::Clam:
        return clam();
    }
    // Reached by a value without a case above, which would leave the egg with no nest drawn; a new
    // kind of nest needs its own case.
    return {};
}

}
