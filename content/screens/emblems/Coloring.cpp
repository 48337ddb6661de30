/*
 * Draws the emblems of the coloring lists and maps list numbers to them. Most show work half done:
 * some parts are painted, others are still white or mere outline, and a tool or finger points the
 * way. halfColored() does this for an icon, while the other pictures choose the fill of each shape
 * in a loop.
 */
#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Lettering.h"
#include "screens/emblems/Emblems.h"
#include "screens/emblems/Marks.h"

namespace content {
namespace {

using namespace marks;

Art halfColored(const Art& picture)
{
    // The edge slants from x = 25 at the top to -15 at the bottom. Left of it the full picture
    // covers the line art; right of it the lines remain.
    const Path done = polygon({{-140, -140}, {25, -140}, {-15, 140}, {-140, 140}});
    return lineArt(picture, 4) + clipped(picture, done);
}

Art coloringPages()
{
    return halfColored(put("tropical-fish", 220, {0, -15})) + withRim(put("crayon", 110, {62, 72}), 5);
}

Art colorByNumber()
{
    const auto petals = ring(5, {0, -30}, {60, 60});
    Art art;
    for (std::size_t petal = 0; petal < petals.size(); ++petal) {
        // Petals 0 and 1 stay white and carry the number 1, whose dot below is coral like the
        // three painted petals. The centre, marked 2, is still unpainted too.
        const bool painted = petal > 1;
        art += outlined(circle(petals[petal], 38), painted ? palette::coral : palette::white, palette::ink, 4);
        if (!painted)
            art += lettering("1", 28).moved(petals[petal] * 1.06);
    }
    return art + outlined(circle({0, -30}, 32), palette::white, palette::ink, 4) + lettering("2", 28).moved({0, -30})
        + numberDot(1, {-64, 98}, 27, palette::coral) + numberDot(2, {0, 98}, 27, palette::sun)
        + numberDot(3, {64, 98}, 27, palette::leaf);
}

Art flags()
{
    const std::array colors{palette::leaf, palette::white, palette::orange};
    Art art;
    for (int stripe = 0; stripe < 3; ++stripe)
        art += outlined(rect(Rect{-95 + stripe * 66, -95, 66, 130}), colors[stripe], palette::ink, 4);
    return art + line(segment({-100, -100}, {-100, 115}), palette::brown, 13)
        + fill(circle({-100, -110}, 13), palette::sun) + withRim(put("paintbrush", 115, {50, 58}), 5);
}

Art pixelArt()
{
    // A '#' is a painted cell, a '.' one still white, and a space no cell at all. Each row has
    // seven characters to keep the columns aligned.
    constexpr std::array<std::string_view, 6> rows{" ## ## ", "#######", "#####..", " ###.. ", "  #..  ", "   .   "};
    constexpr int cell = 34;
    Art art;
    for (int down = 0; down < std::ssize(rows); ++down) {
        for (int across = 0; across < std::ssize(rows[down]); ++across) {
            if (const char mark = rows[down][across]; mark != ' ') {
                art += outlined(rect(Rect{across * cell, down * cell, cell, cell}),
                    mark == '#' ? palette::coral : palette::white, palette::coral.darker(0.3), 3);
            }
        }
    }
    // The middle of column 4 in row 3, the first white cell of that row. The grid starts at the
    // origin instead of lying around it, so centring is left to the caller's fitted().
    return art + finger({4.5 * cell, 3.5 * cell});
}

Art tapToColor()
{
    Art art = halfColored(put("automobile", 230, {0, -45}));
    const auto pots = row(4, {0, 68}, 60);
    // The four pots take rainbow entries 2 to 5, so the palette must have at least six.
    for (std::size_t pot = 0; pot < pots.size(); ++pot)
        art += outlined(circle(pots[pot], 25), palette::rainbow[pot + 2], palette::white, 4);
    return art + finger({45, -25});
}

// Seven arms of uneven reach leave a central puddle, each ending in a drop. The arms are about 51
// degrees apart, and the longest reaches 0.9 + 0.9 * 0.2 = 1.08 times the radius.
Art splash(Point centre, double radius, Color color)
{
    constexpr std::array reaches{0.86, 0.66, 0.8, 0.62, 0.9, 0.68, 0.76};
    Path puddle = circle(centre, radius * 0.52);
    double angle = 0;
    for (double reach : reaches) {
        const Point drop = centre + polar(radius * reach, angle);
        puddle = unite(unite(puddle, thicken(segment(centre, drop), radius * 0.2)), circle(drop, radius * reach * 0.2));
        angle += 360.0 / reaches.size();
    }
    // Softening comes after all parts are united, so that the joints between arms, drops and
    // puddle are rounded as well.
    return fill(soften(puddle, radius * 0.07), color);
}

Art paintSplash()
{
    return splash({-45, -45}, 78, palette::coral) + splash({62, -25}, 62, palette::sun)
        + splash({-25, 65}, 66, palette::sky) + withRim(put("paintbrush", 110, {70, 62}), 5);
}

}

Emblems coloringEmblems()
{
    return {{58, coloringPages}, {21, colorByNumber}, {34, flags}, {39, pixelArt}, {40, tapToColor}, {33, paintSplash}};
}

}
