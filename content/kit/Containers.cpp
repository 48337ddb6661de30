/*
 * Draws containers in two layers, so that things placed between them seem to be inside. The round
 * ones start from a `Vessel`, which works out the opening and the wall once and then paints them;
 * the square ones start from `openBox`. Each function then adds its own details, to the front over
 * the wall or through `withBehind` under everything else. Mirrored parts rely on the body being
 * centred on the origin.
 */
#include "kit/Containers.h"

#include "kit/PathOperations.h"

#include <algorithm>

namespace content {

namespace {

// An open vessel seen from a little above, from which the round containers are made.
struct Vessel {
    // The members are initialised in the order of their declaration, and each uses earlier ones,
    // so keep that order. `depth` is half the height of the mouth: a size of 200 by 150 gives a
    // depth of 20, a mouth at y = -55, a rim 12 wide and an opening of 188 by 34.
    Vessel(Size size, double footShare, double rounding)
        : box(Rect::around({}, size))
        , depth(std::min(size.width * 0.1, size.height * 0.16))
        , mouth(0, box.top() + depth)
        , rimWidth(std::clamp(size.width * 0.06, 7.0, 18.0))
        , opening(ellipse(mouth, {size.width - rimWidth, 2 * depth - rimWidth / 2}))
    {
        const double half = (size.width - rimWidth) / 2;
        const double foot = half * footShare;
        const Point corner{foot, box.bottom()};
        // `rounding` is the share of the side and of the half sole that the corner curve takes up.
        // At 0.3 the curve leaves the side three tenths of the way up and meets the sole at 0.7 of
        // `foot`.
        const Point side = between(corner, {half, mouth.y}, rounding);
        const double sole = foot * (1 - rounding);
        const auto outline = Path()
                                 .moveTo({-half, mouth.y})
                                 .lineTo({half, mouth.y})
                                 .lineTo(side)
                                 .quadTo(corner, {sole, corner.y})
                                 .lineTo({-sole, corner.y})
                                 .quadTo({-corner.x, corner.y}, {-side.x, side.y})
                                 .close();
        // The outline starts at the middle of the mouth, so the near half of the opening is cut
        // away to let the inside show.
        wall = subtract(outline, opening);
    }

    Container painted(Color color, const Art& pattern = {}) const
    {
        const auto rim = color.lighter(0.3);
        // The near half of the rim goes on the front, to cover things put inside; the whole rim on
        // the back lies behind them. The arc is scaled before it is stroked, so the line keeps an
        // even width.
        const auto nearRim = arc({}, 0.5, 0, 180).scaled(opening.bounds().width, opening.bounds().height).moved(mouth);
        // The face begins below the near rim: for 200 by 150 that is -55 + 20 + 6 = -29.
        const double top = mouth.y + depth + rimWidth / 2;
        return {outlined(opening, color.darker(0.35), rim, rimWidth),
            fill(wall, color) + pattern + line(nearRim, rim, rimWidth), mouth,
            Rect(box.width * -0.3, top, box.width * 0.6, (box.bottom() - top) * 0.92)};
    }

    Art lines(const Path& strokes, Color color, double width) const
    {
        // The strokes become a shape that is cut to the wall, so callers may let them run past its
        // edges.
        return fill(intersect(thicken(strokes, width), wall), color);
    }

    Art handle(double rise, Color color) const
    {
        // The unit arc becomes a bow that ends at the height of the mouth, 0.42 of the width to
        // either side of the middle.
        const auto bow = arc({}, 1, 180, 360).scaled(box.width * 0.42, rise).moved(mouth);
        return line(bow, color, rimWidth * 0.8);
    }

    Rect box;
    double depth;
    Point mouth;
    double rimWidth;
    Path opening;
    Path wall;
};

Container withBehind(const Art& behind, Container container)
{
    container.back = behind + container.back;
    return container;
}

Container openBox(Size size, Color color)
{
    const auto all = Rect::around({}, size);
    const double depth = std::min(size.height * 0.2, 40.0);
    const Rect wall{all.x, all.y + depth, all.width, all.height - depth};
    // The inside narrows towards the far edge and reaches a little below the top of the wall,
    // where the front covers it, so no gap shows between them.
    const auto inside = roundedPolygon({all.at(0.06, 0), all.at(0.94, 0), wall.at(1, 0.05), wall.at(0, 0.05)}, 6);
    return {fill(inside, color.darker(0.35)), fill(roundedRect(wall, 10), color), wall.at(0.5, 0),
        wall.grown(-wall.height * 0.1)};
}

}

Container Container::moved(Point by) const
{
    return {back.moved(by), front.moved(by), mouth + by, face.moved(by)};
}

Container Container::labelled(const Art& emblem) const
{
    const double side = std::min(face.width, face.height);
    // A square of 0.7 of the diameter just fits in a circle, the limit being about 0.707.
    const auto badge = fill(circle(side / 2), palette::cream) + emblem.fitted(side * 0.7);
    return {back, front + badge.moved(face.centre()), mouth, face};
}

Container basket(Size size, Color color)
{
    const Vessel vessel(size, 0.78, 0.3);
    Path weave;
    // The strokes slant by the full height, so they start a whole width to the left in order to
    // reach the lower part of the wall. The second of each pair is the mirror image, and `lines`
    // trims both.
    for (double x = -size.width; x < size.width; x += size.width / 6) {
        weave.add(segment({x, vessel.box.top()}, {x + size.height, vessel.box.bottom()}));
        weave.add(segment({-x, vessel.box.top()}, {-x - size.height, vessel.box.bottom()}));
    }
    return withBehind(vessel.handle(size.height * 0.55, color.darker(0.12)),
        vessel.painted(color, vessel.lines(weave, color.darker(0.14), 5)));
}

Container box(Size size, Color color)
{
    auto container = openBox(size, color);
    // The hinge lies just inside the top corner of the wall, so the front hides the point where
    // the flap begins.
    const Point hinge{size.width / 2 - 3, container.mouth.y + 4};
    const Point farHinge{size.width * 0.44, -size.height / 2};
    const Point reach{size.width * 0.14, -size.height * 0.14};
    const auto flap = fill(roundedPolygon({hinge, farHinge, farHinge + reach, hinge + reach}, 5), color.lighter(0.25));
    return withBehind(flap + flap.flipped(), container);
}

Container crate(Size size, Color color)
{
    constexpr int planks = 3;
    auto container = openBox(size, color);
    const auto wall = container.front.bounds();
    // Three planks have two gaps, at 1/3 and 2/3 of the height. The factor 1.0 prevents an integer
    // division, which would put both at 0.
    for (int gap = 1; gap < planks; ++gap)
        container.front += line(
            segment(wall.at(0.05, 1.0 * gap / planks), wall.at(0.95, 1.0 * gap / planks)), color.darker(0.2), 4);
    const auto post = fill(roundedRect({wall.x, wall.y, wall.width * 0.1, wall.height}, 7), color.lighter(0.25));
    // The posts come last because they cover the ends of the gap lines.
    container.front += post + post.flipped();
    return container;
}

Container chest(Size size, Color color)
{
    auto container = openBox(size, color);
    const auto wall = container.front.bounds();
    const auto band = fill(rect({wall.x + wall.width * 0.08, wall.y, wall.width * 0.07, wall.height}), palette::sun);
    container.front
        += band + band.flipped() + line(segment(wall.at(0.02, 0.03), wall.at(0.98, 0.03)), palette::sun, 12);
    // The lid spans -0.92 to -0.46 of the height while the body begins at -0.5, so its lower edge
    // is tucked behind the box.
    const Rect lid{size.width * -0.44, size.height * -0.92, size.width * 0.88, size.height * 0.46};
    return withBehind(
        outlined(roundedRect(lid.grown(-5), lid.height * 0.3), color.darker(0.18), palette::sun, 10), container);
}

Container bin(Size size, Color color)
{
    const Vessel vessel(size, 0.8, 0.14);
    Path ribs;
    // The ribs lean inwards as the wall does, and end short of the bottom because they are not
    // trimmed to it.
    for (const double across : {-0.3, -0.1, 0.1, 0.3})
        ribs.add(segment({size.width * across, size.height * -0.12}, {size.width * across * 0.84, size.height * 0.38}));
    return vessel.painted(color, line(ribs, color.darker(0.12), size.width * 0.045));
}

Container bucket(Size size, Color color)
{
    const Vessel vessel(size, 0.72, 0.14);
    return withBehind(vessel.handle(size.height * 0.5, palette::grey), vessel.painted(color));
}

Container bowl(Size size, Color color)
{
    const auto foot = roundedRect({size.width * -0.2, size.height * 0.36, size.width * 0.4, size.height * 0.17}, 7);
    return withBehind(fill(foot, color.darker(0.18)), Vessel(size, 0.95, 0.9).painted(color));
}

Container pot(Size size, Color color)
{
    const Vessel vessel(size, 1, 0.3);
    // One long ring passes behind the pot, and only its ends show, by 0.08 of the width on each
    // side.
    const auto grips = roundedRect(
        Rect::around({0, size.height * -0.12}, {size.width * 1.16, size.height * 0.14}), size.height * 0.07);
    return withBehind(line(grips, color.darker(0.25), vessel.rimWidth * 0.8), vessel.painted(color));
}

Container jar(Size size, Color rim)
{
    const auto all = Rect::around({}, size);
    const double neck = size.height * 0.12;
    const auto glass = roundedRect(Rect(all.x, all.y + neck, all.width, all.height - neck).grown(-3), size.width * 0.2);
    const auto shine
        = line(segment(all.at(0.14, 0.34), all.at(0.14, 0.7)), palette::white.withAlpha(0.7), size.width * 0.05);
    // The collar is 1.3 necks high, so it overlaps the top of the glass, which starts one neck
    // down.
    const auto collar = fill(roundedRect({size.width * -0.42, all.y, size.width * 0.84, neck * 1.3}, neck * 0.4), rim);
    // The glass is painted in both layers: a tint behind the contents and a faint white over them,
    // so that they stay visible.
    return {fill(glass, rgb(0xd8f2ff).withAlpha(0.75)),
        outlined(glass, palette::white.withAlpha(0.15), palette::white, 6) + shine + collar, all.at(0.5, 0.06),
        Rect::around(all.at(0.5, 0.6), size * 0.5)};
}

Container plate(Size size, Color rim)
{
    // The darker ellipse, 7 lower, shows as the thickness of the rim.
    const auto dish = fill(ellipse({0, 7}, size), rim.darker(0.2)) + fill(ellipse(size), rim)
        + fill(ellipse(size * 0.9), palette::white) + fill(ellipse(size * 0.66), rgb(0xf1eef6));
    return {dish, {}, {}, Rect::around({}, size * 0.5)};
}

}
