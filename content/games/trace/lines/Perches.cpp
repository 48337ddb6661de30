/*
 * Draws the supports on which gifts and hosts wait, each made to the width of its spot with the
 * feet at the origin. Shelf, swing and balloons share one plank, added last so that it covers the
 * ends of whatever holds it.
 */
#include "games/trace/lines/Perches.h"

#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/backdrops/Scenery.h"

namespace content {

using namespace sketch;
using namespace palette;

namespace {

constexpr double plankHeight = 18;

Art plank(double width)
{
    return box({-width / 2, 0, width, plankHeight + 6}, wood.darker(0.25), 10)
        + box({-width / 2, -2, width, plankHeight}, wood, 9);
}

Art shelf(double width)
{
    const auto bracket = shape("M-9 0 h18 v48 a9 9 0 0 1 -18 0 z", brown) + disc({0, 44}, 4, cream);
    return mirrored(bracket.moved({width * 0.32, 8})) + plank(width);
}

Art swing(double width)
{
    Art vine = line(segment({}, {0, -stageHeight / 2}), rgb(0x3f9b57), 6);
    for (int index = 1; index < 8; ++index)
        vine += scenery::frond({0, -44 * index}, 28, index % 2 ? -40 : -140, leaf);
    return mirrored(vine.moved({width / 2 - 10, 0})) + plank(width);
}

Art balloons(double width)
{
    const auto tied = [](Color color) { return stroke("M0 0 v-110", white, 3) + balloon(color, 64).moved({0, -192}); };
    const Point end{width / 2 - 26, 0};
    return tied(coral).moved(-end) + tied(sky).moved(end) + plank(width);
}

Art cloud(double width)
{
    Path puffs = roundedRect({-100, -12, 200, 50}, 25);
    for (const auto& [x, y, radius] : {std::array{-54, 18, 34}, {0, 22, 38}, {54, 18, 34}})
        puffs.add(circle({x, y}, radius));
    // Drawn 200 wide and stretched sideways only, so the height stays the same: at a width of 300
    // the puffs are half as wide again but still rise to -16.
    return (fill(puffs.moved({0, 7}), sky.lighter(0.72)) + fill(puffs, white)).scaled(width / 200, 1);
}

}

Art perch(Perch kind, double width)
{
    switch (kind) {
    case Perch::Shelf:
        return shelf(width);
    case Perch::Swing:
        return swing(width);
    case Perch::Balloons:
        return balloons(width);
    case Perch::Cloud:
        return cloud(width);
    case Perch::Bubble:
        // Leaves the switch for the return below, which gives a value outside the enumeration a
        // bubble too.
        break;
    }
    return soapBubble(width * 0.54, white).moved({0, -width * 0.4});
}

}
