/*
 * Supplies the parts backdrops are put together from: canvas-wide bands and washes, hills,
 * repeated marks, and plants, clouds and fences. Plants and clouds are drawn about 100 units in
 * size with the foot on the origin, and planted then scales and moves them. Repeated marks go
 * through stamped, with places from scatter or from a regular grid. Nothing here is random, so
 * equal arguments give equal pictures.
 */
#include "kit/backdrops/Scenery.h"

#include <cmath>

namespace content::scenery {

using namespace sketch;

namespace {

constexpr Color bark = rgb(0xb08561);

// For art that is drawn 100 units in size, with its foot on the origin.
Art planted(const Art& art, Point foot, double size)
{
    // Scaling comes first, while the foot is still on the origin; after the move it would shift
    // the foot as well.
    return art.scaled(size / 100).moved(foot);
}

}

Art band(double top, double bottom, Paint paint)
{
    return box({canvas.x, top, canvas.width, bottom - top}, std::move(paint));
}

Art wash(double top, Color upper, double bottom, Color lower)
{
    // The band always reaches the canvas bottom; `bottom` sets only where the shading ends, as
    // with the 20 in daySky.
    return band(top, canvas.bottom(), linearGradient({0, top}, upper, {0, bottom}, lower));
}

Art hills(Wave wave, Paint paint)
{
    // The length has to be set above 0, though Wave defaults it to 0: it is divided by here, and
    // the loop advances by half of it.
    double half = wave.length / 2;
    // Steps back by whole waves to a crest at or before the canvas's left edge. With crest 0 and
    // length 700, 880 / 700 rounds up to 2, so the path starts at -1400.
    Point at{wave.crest - std::ceil((wave.crest - canvas.left()) / wave.length) * wave.length, wave.y - wave.height};
    Path path = Path().moveTo({at.x, canvas.bottom()}).lineTo(at);
    while (at.x < canvas.right()) {
        // Reflecting y in the middle line turns a crest into a trough and back: around 50, 46
        // becomes 54. The level control points keep the joins smooth.
        Point next{at.x + half, 2 * wave.y - at.y};
        path.curveTo(at + Point{half * 0.38, 0}, next - Point{half * 0.38, 0}, next);
        at = next;
    }
    return fill(path.lineTo({at.x, canvas.bottom()}).close(), std::move(paint));
}

std::vector<Point> scatter(const Rect& area, int count)
{
    constexpr double goldenRatio = 0.6180339887;
    std::vector<Point> places;
    // Each index has its own slot across the width, nudged by up to 0.9 of a slot, so the last
    // place may pass the right edge by at most 0.4 of a slot. The height steps by the golden ratio
    // and keeps the fraction: 0.3, 0.92, 0.54, 0.15. A count of 0 gives no places.
    for (int index = 0; index < count; ++index)
        places.push_back(
            area.at((index + 0.5 + 0.9 * std::sin(index * index)) / count, std::fmod(0.3 + index * goldenRatio, 1)));
    return places;
}

Art stamped(const Path& mark, const std::vector<Point>& places, Paint paint)
{
    Path all;
    for (Point place : places)
        all.add(mark.moved(place));
    return fill(all, std::move(paint));
}

Art wallpaper(const Path& mark, const Rect& area, double spacing, Paint paint)
{
    // A layer for each row, so that cutting the backdrop to size leaves most of them as they are.
    Art rows;
    // Counts the marks on either side of the centre one. A spacing of 108 on the canvas gives 8,
    // so 17 in a row from -864 to 864; odd rows sit half a spacing further right.
    int columns = static_cast<int>(area.width / spacing / 2);
    for (int row = 0; (row + 0.5) * spacing * 0.75 < area.height; ++row) {
        std::vector<Point> places;
        for (int column = -columns; column <= columns; ++column)
            places.push_back(
                {area.centre().x + (column + row % 2 * 0.5) * spacing, area.y + (row + 0.5) * spacing * 0.75});
        rows += stamped(mark, places, paint);
    }
    return rows;
}

Art stripes(const Rect& area, double width, Paint paint)
{
    Path all;
    // Only whole stripes are drawn. A caller whose last stripe should end on the edge adds a unit
    // to the area, so that rounding cannot drop it.
    for (double x = area.left(); x + width <= area.right(); x += 2 * width)
        all.add(rect({x, area.y, width, area.height}));
    return fill(all, std::move(paint));
}

Art tiles(const Rect& area, Size tile, Color joint)
{
    constexpr double jointWidth = 3;
    Path joints;
    // Upright joints start one tile in, horizontal ones on the top edge, so a tile wider than the
    // area gets no upright joints and one taller than it gets a single line.
    for (double x = area.left() + tile.width; x < area.right(); x += tile.width)
        joints.add(rect({x, area.y, jointWidth, area.height}));
    for (double y = area.top(); y < area.bottom(); y += tile.height)
        joints.add(rect({area.x, y, area.width, jointWidth}));
    return fill(joints, joint);
}

Art cloud(Point base, double width, Color color)
{
    return planted(
        shape("M-36 0a14 14 0 0 1-1-28a22 22 0 0 1 41-9a16 16 0 0 1 27 9a14 14 0 1 1 5 28z", color), base, width);
}

Art clouds(Color color)
{
    // alpha() counts to 255 while withAlpha takes a fraction, hence the division. The default 0.9
    // becomes about 0.5.
    Color far = color.withAlpha(color.alpha() / 255.0 * 0.55);
    return layered({
        cloud({-380, -215}, 170, color),
        cloud({70, -262}, 120, far),
        cloud({410, -185}, 190, color),
        cloud({-740, -170}, 140, far),
        cloud({750, -250}, 150, color),
    });
}

Art daySky()
{
    return wash(canvas.top(), rgb(0x8ad6ff), 20, rgb(0xdcf4ff));
}

// Largest disc first, so the halo grows denser towards the centre: a radius of 50 gets rings out
// to 70 and 95.
Art glow(Point centre, double radius, Color color)
{
    return layered({
        disc(centre, radius * 1.9, color.withAlpha(0.16)),
        disc(centre, radius * 1.4, color.withAlpha(0.28)),
        disc(centre, radius, color),
    });
}

Art stars(const Rect& area, int count)
{
    Color light = rgb(0xfff4c9);
    // The larger stars are extra, a quarter of `count` in whole numbers, so fewer than 4 gives
    // none.
    return stamped(circle(2.2), scatter(area, count), light.withAlpha(0.55))
        + stamped(star(9, 4, 0.32), scatter(area.grown(-24), count / 4), light.withAlpha(0.7));
}

Art tree(Point foot, double height, Color crown)
{
    Art art = layered({
        shape("M-6 0q3-20 2-45h8q-1 25 2 45z", bark.mixed(crown, 0.15)),
        fill(circle({-17, -47}, 18).add(circle({17, -47}, 18)).add(circle({0, -52}, 22)), crown.darker(0.08)),
        fill(circle({-19, -58}, 18).add(circle({19, -59}, 18)).add(circle({0, -76}, 24)).add(circle({0, -57}, 20)),
            crown),
        oval({-8, -84}, {18, 12}, crown.lighter(0.22)),
    });
    return planted(art, foot, height);
}

Art fir(Point foot, double height, Color needles)
{
    auto tier = [](double top, double halfWidth, Color color) {
        return fill(roundedPolygon({{0, top}, {halfWidth, top + 44}, {-halfWidth, top + 44}}, 7), color);
    };
    // Tiers go from the bottom up, each overlapping the one below.
    Art art = layered({
        box({-4.5, -16, 9, 16}, bark.mixed(needles, 0.25)),
        tier(-56, 34, needles.darker(0.08)),
        tier(-79, 28, needles),
        tier(-103, 21, needles.lighter(0.12)),
    });
    return planted(art, foot, height);
}

Art palm(Point foot, double height, Color leaves)
{
    Art crown = shape("M0 0Q16-18 38 4Q18-6 0 0zM0 0Q22-2 27 24Q14 8 0 0z", leaves.darker(0.08))
        + shape("M0 1Q4-24 29-19Q12-13 0 1z", leaves);
    // The crown's two layers are taken out again to outline the leaves in their own colours, so it
    // must keep the darker shape first and the lighter last. It is mirrored around x = 0 and then
    // moved to the trunk's top, at 8.
    Art art = shape("M-5 0Q-5-45 6-80h4Q2-45 4 0z", bark.lighter(0.15))
        + mirrored(crown + line(crown.layers().front().path, leaves.darker(0.08), 3)
            + line(crown.layers().back().path, leaves, 3))
              .moved({8, -80});
    return planted(art, foot, height);
}

Art bush(Point foot, double width, Color color)
{
    return planted(shape("M-48 0a20 20 0 0 1 19-28a25 25 0 0 1 47-5a23 23 0 0 1 30 33z", color)
            + oval({-10, -38}, {18, 10}, color.lighter(0.18)),
        foot, width);
}

// Drawn along the x axis from its stalk and turned before it is planted: 0 degrees points right,
// -90 straight up.
Art frond(Point stalk, double length, double degrees, Color color)
{
    Art art = shape("M0 0C18-30 70-26 100 0C70 26 18 30 0 0z", color)
        + stroke("M4 0h78M24 0l14-12M24 0l14 12M48 0l13-11M48 0l13 11", color.lighter(0.2), 1.6);
    return planted(art.turned(degrees), stalk, length);
}

Art flower(Point foot, double height, Color petals)
{
    constexpr Point middle{0, -70};
    Path head;
    for (int index = 0; index < 5; ++index)
        head.add(circle(middle + polar(18, index * 72 - 90), 13));
    return planted(
        stroke("M0 0v-60", rgb(0x5cb85f), 7) + fill(head, petals) + disc(middle, 11, rgb(0xffd863)), foot, height);
}

Art tufts(Color color)
{
    Path tuft = svgPath("M-10 0q-1-9-7-15q9 2 12 9q0-10 5-17q5 7 5 17q3-7 12-9q-6 6-7 15z");
    return stamped(tuft, scatter({-850, 130, 1700, 215}, 19), color);
}

Art fence(double left, double right, double footY, double height, Color color)
{
    Path picket = roundedPolygon({{-0.13, 0}, {-0.13, -0.85}, {0, -1}, {0.13, -0.85}, {0.13, 0}}, 0.04).scaled(height);
    // Needs `left` no greater than `right`, so that there is a last foot for the rail, and a
    // height above 0, or the loop would not advance. The rail ends at the last picket: from 0 to
    // 110 with height 40 that is 100.
    std::vector<Point> feet;
    for (double x = left; x <= right; x += height * 0.5)
        feet.push_back({x, footY});
    Art rail = box({left, footY - height * 0.68, feet.back().x - left, height * 0.13}, color.darker(0.07));
    return repeated(rail, 2, {0, height * 0.36}) + stamped(picket, feet, color);
}

Art bunting(Point from, Point to, double sag)
{
    // A parabola that hangs `sag` below the straight line at its middle. The string's control
    // point, 2 * sag below, gives the same curve, so flags and string stay together.
    auto at = [&](double t) { return between(from, to, t) + Point{0, 4 * sag * t * (1 - t)}; };
    // One flag for each full 54 units: a distance of 660 gives 12, and anything under 54 only the
    // string.
    int count = static_cast<int>(distance(from, to) / 54);
    Art flags;
    for (int index = 0; index < count; ++index) {
        Point left = at((index + 0.1) / count);
        Point right = at((index + 0.9) / count);
        // At right angles to the flag's upper edge; the flags hang down only when `from` is left
        // of `to`.
        Point tip = between(left, right) + polar(44, (right - left).angle() + 90);
        flags += fill(polygon({left, right, tip}),
            palette::rainbow[static_cast<size_t>(index) % palette::rainbow.size()].lighter(0.35));
    }
    return flags + line(Path().moveTo(from).quadTo(between(from, to) + Point{0, 2 * sag}, to), palette::white, 4);
}

}
