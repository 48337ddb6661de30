/*
 * Paints two farm buildings in layers, back to front, from the same outline helpers, with the
 * eaves last so that they cover the upper ends of the uprights. All helpers take the same Size and
 * measure from the middle of the floor with y growing downwards, so heights above it are negative.
 */
#include "games/drag/sorting/FarmBuildings.h"

#include "kit/backdrops/Scenery.h"

namespace content {

using namespace sketch;

namespace {

constexpr double gableHeight = 84;

Path gabledWall(Size size)
{
    const double half = size.width / 2;
    return polygon(
        {{-half, -40}, {-half, -size.height}, {0, -size.height - gableHeight}, {half, -size.height}, {half, -40}});
}

Path eaves(Size size)
{
    const double half = size.width / 2 + 20;
    return polyline({{-half, 4 - size.height}, {0, -size.height - gableHeight}, {half, 4 - size.height}});
}

Art floorOf(Size size, Color color)
{
    const double half = size.width / 2;
    return fill(roundedPolygon({{-half - 6, -56}, {half + 6, -56}, {half + 44, 30}, {-half - 44, 30}}, 16), color);
}

// Evenly spaced lines from the floor up to the roof.
Path uprights(Size size, int bays)
{
    // `across` runs from -1 at the left wall to 1 at the right. With 12 bays, index 3 gives -0.5:
    // a quarter of the width left of the middle, reaching half the gable, 42 above the side walls.
    // `bays` divides, so it must be at least 1.
    Path lines;
    for (int index = 0; index <= bays; ++index) {
        const double across = 2.0 * index / bays - 1;
        const double x = across * size.width / 2;
        lines.add(segment({x, -52}, {x, -size.height - gableHeight * (1 - std::abs(across))}));
    }
    return lines;
}

}

Art stable(Size size, Color paint)
{
    const auto boards = rgb(0xcb9768);
    constexpr Color straw = rgb(0xfbe596);
    return layered({
        fill(gabledWall(size), boards),
        line(uprights(size, 12), boards.darker(0.07), 5),
        floorOf(size, straw),
        scenery::stamped(roundedRect({26, 5}, 2).turned(-20),
            scenery::scatter({-size.width / 2, -44, size.width, 64}, 22), straw.darker(0.14)),
        line(uprights(size, 1), boards.darker(0.25), 22),
        outlined(circle({0, -size.height - 18}, 26), palette::sky.lighter(0.6), palette::white, 7),
        line(eaves(size), paint, 34),
    });
}

Point onRoof(Size size, double across)
{
    // Runs 12 above the line that eaves() draws, at every `across`, as long as the overhang of 20
    // and the drop of 4 are the same in both.
    return {across * (size.width / 2 + 20), -size.height - (gableHeight + 4) * (1 - std::abs(across)) - 8};
}

Art greenhouse(Size size)
{
    constexpr Color panes = rgb(0xc5efe6);
    const auto glint = stroke("M0 0 l40 -40 M14 16 l18 -18", palette::white.withAlpha(0.8), 7);
    return layered({
        fill(gabledWall(size), panes.withAlpha(0.93)),
        repeated(glint.moved({30 - size.width / 2, 80 - size.height}), 3, {size.width / 3, 0}),
        floorOf(size, rgb(0xeadbc0)),
        line(uprights(size, 6).add(segment({-size.width / 2, -size.height}, {size.width / 2, -size.height})),
            palette::white, 9),
        line(eaves(size), rgb(0x4fb58f), 20),
    });
}

}
