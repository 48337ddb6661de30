/*
 * Draws a table as two pictures, the top in perspective and the cloth hanging from its front edge.
 * The outline of the top and its patterns go through one mapping from front edge to depth, so they
 * narrow together. Both pictures share an origin and a division into bands, so stripes meet at the
 * edge when both are placed at the same point.
 */
#include "games/drag/placing/Table.h"

#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

namespace content::placing {

using namespace sketch;

namespace {

constexpr double halfWidth = 420;
constexpr double height = 152;
// By how much each side draws in for every unit of depth.
constexpr double taper = 0.16;
// Odd, so that the outer bands match: 1, 3 and so on to 13 are tinted, each 56 wide.
constexpr int bandCount = 15;
constexpr double bandWidth = 2 * halfWidth / bandCount;

// Where a point of the front edge comes to lie when it is pushed back.
Point pushedBack(double x, double depth)
{
    // With depth 100, the corner at x = 420 comes to 404, while x = 0 stays in the middle.
    return {x * (1 - taper * depth / halfWidth), -depth};
}

Path stripesAway(double depth)
{
    Path stripes;
    for (int band = 1; band < bandCount; band += 2) {
        const double left = band * bandWidth - halfWidth;
        stripes.add(
            polygon({pushedBack(left, depth), pushedBack(left + bandWidth, depth), {left + bandWidth, 0}, {left, 0}}));
    }
    return stripes;
}

Path stripesAcross(double depth)
{
    constexpr double thickness = 38;
    Path stripes;
    // A stripe that would not fit whole is left out: depth 150 gets one, from 38 to 76, as the
    // next would end at 152.
    for (double near = thickness; near + thickness < depth; near += 2 * thickness)
        stripes.add(polygon({pushedBack(-halfWidth, near + thickness), pushedBack(halfWidth, near + thickness),
            pushedBack(halfWidth, near), pushedBack(-halfWidth, near)}));
    return stripes;
}

Path dots(double depth)
{
    Path all;
    int count = 8;
    for (double back = 30; back < depth - 16; back += 58) {
        for (const auto place : row(count, {}, 100))
            all.add(ellipse(pushedBack(place.x, back), {28, 18}));
        count = count == 8 ? 7 : 8;
    }
    return all;
}

}

Art Table::top() const
{
    const auto outline = roundedPolygon({pushedBack(-halfWidth, depth), pushedBack(halfWidth, depth), {halfWidth, 0},
                                            {halfWidth, 40}, {-halfWidth, 40}, {-halfWidth, 0}},
        18);
    const auto dye = color.withAlpha(0.2);
    auto art
        = groundShadow(2.05 * halfWidth).scaled(1, 0.3).moved({0, height - 4}) + fill(outline, color.lighter(0.88));
    // Checks start from the same stripes as Stripes; the dye is translucent, so it deepens where
    // the second set crosses them.
    art += pattern == Pattern::Dots ? fill(dots(depth), color.lighter(0.55)) : fill(stripesAway(depth), dye);
    if (pattern == Pattern::Checks)
        art += fill(stripesAcross(depth), dye);
    return art + line(outline, color.lighter(0.3), 5);
}

Art Table::skirt() const
{
    const auto cloth = color.lighter(0.3);
    // Its radius is half a band, so the flaps touch, and their straight tops at 14 lie under the
    // white strip, which ends at 16.
    const auto flap = fill(wedge({bandWidth / 2 - halfWidth, 14}, bandWidth / 2, 0, 180), palette::white);
    return box({-halfWidth, 0, 2 * halfWidth, height}, cloth, 10)
        + repeated(
            box({bandWidth - halfWidth, 0, bandWidth, height}, cloth.darker(0.06)), bandCount / 2, {2 * bandWidth, 0})
        + repeated(flap, bandCount, {bandWidth, 0})
        + box({-halfWidth - 4, -2, 2 * halfWidth + 8, 18}, palette::white, 9);
}

}
