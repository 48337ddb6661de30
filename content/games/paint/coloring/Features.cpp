/*
 * Draws small parts for the subjects of the colouring book from plain shapes, each sized by its
 * arguments and set at a given centre, with `face` put together from `eye` and `smile`.
 */
#include "games/paint/coloring/Features.h"

#include "kit/Sketch.h"

namespace content {

using namespace sketch;

namespace {

constexpr double inkWidth = 1.15;

}

Art inkLine(std::string_view svgPath)
{
    return stroke(svgPath, palette::ink, inkWidth);
}

Art eye(Point centre, double radius)
{
    return disc(centre, radius, palette::ink)
        + disc(centre + Point{0.3, -0.35} * radius, radius * 0.33, palette::white);
}

Art smile(Point centre, double width)
{
    const Point half{width / 2, 0};
    // The curve dips half as far as its control point: a smile 10 wide hangs 3 down.
    return line(
        Path().moveTo(centre - half).quadTo(centre + Point{0, width * 0.6}, centre + half), palette::ink, inkWidth);
}

Art face(Point centre, double spread)
{
    // Built on the right of the origin, so that mirroring supplies the left side before the whole
    // face moves to `centre`.
    const auto side = eye({spread, 0}) + oval({spread + 4, 6}, {6, 3.6}, palette::coral.withAlpha(0.4));
    return (mirrored(side) + smile({0, 5}, spread)).moved(centre);
}

Art wheel(Point centre, double radius, Color hub)
{
    return disc(centre, radius, rgb(0x5b5370)) + disc(centre, radius * 0.62, hub);
}

Path cloudPath(Point centre, double width)
{
    return svgPath("M-32 22 a18 18 0 0 1 -1 -36 a24 24 0 0 1 44 -8 a17 17 0 0 1 23 11 a16.6 16.6 0 0 1 -1 33 z")
        .fitted({width, width})
        .moved(centre);
}

}
