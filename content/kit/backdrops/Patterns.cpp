/*
 * Lays a base over the whole canvas and draws a repeated mark over it, as planks, checks, dots,
 * stripes or beams. The dotted and striped versions start from the same pale wash.
 */
#include "kit/backdrops/Places.h"

namespace content::scenery {

using namespace palette;
using namespace sketch;

namespace {

Art pale(Color color)
{
    return wash(canvas.top(), color.lighter(0.55), canvas.bottom(), color.lighter(0.8));
}

}

Art woodTable()
{
    constexpr double plankHeight = 144;
    Color plank = rgb(0xf3d3a2);
    Art art = band(canvas.top(), canvas.bottom(), plank);
    // Five planks of 144 span -360 to 360, so the base band fills the 10 units left at the top and
    // bottom.
    for (int index = 0; index < 5; ++index) {
        double top = -360 + index * plankHeight;
        art += band(top, top + plankHeight, plank.lighter(index % 2 * 0.14))
            + band(top - 2, top + 2, plank.darker(0.09));
    }
    return art
        + stamped(svgPath("M-110 0q55-9 110-2t110-2q-55 11-110 6t-110-2z"), scatter({-860, -340, 1720, 680}, 26),
            plank.darker(0.05));
}

Art picnic()
{
    constexpr double check = 80;
    Color thread = coral.withAlpha(0.13);
    // The cloth is square, so its quarter turn lands on itself; where the translucent stripes
    // cross, the check looks darker.
    Rect cloth = Rect::around({}, {23 * check + 1, 23 * check + 1});
    return layered({
        band(canvas.top(), canvas.bottom(), rgb(0xfffaf3)),
        stripes(cloth, check, thread),
        stripes(cloth, check, thread).turned(90),
    });
}

Art dotted(Color color)
{
    return pale(color) + wallpaper(circle(11), canvas, 108, white.withAlpha(0.4));
}

Art striped(Color color)
{
    return pale(color) + stripes(Rect::around({}, {2200, 2200}), 60, white.withAlpha(0.22)).turned(30);
}

Art rays(Color color)
{
    Path beams;
    // Twelve beams, 15 degrees wide with gaps as wide. Starting at -97.5 centres the first on -90,
    // straight up.
    for (double angle = -97.5; angle < 262; angle += 30)
        beams.add(polygon({{}, polar(1100, angle), polar(1100, angle + 15)}));
    Paint light = radialGradient({}, 800, color.lighter(0.85), color.lighter(0.5));
    return band(canvas.top(), canvas.bottom(), light)
        + fill(beams, radialGradient({}, 600, white.withAlpha(0), white.withAlpha(0.28)));
}

}
