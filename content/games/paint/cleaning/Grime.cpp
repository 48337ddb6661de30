/*
 * Draws the dirt, foam, water and leaves of the cleaning games and decides where on a figure they
 * go. Most functions paint round the origin at a given radius and leave the placing to the caller;
 * splatOn and foamAt place their work themselves. spotsOn picks the places, splatOn makes a patch
 * that stays within the figure, and stain joins a patch with the traces that outlast it. Shapes
 * come from the caller's Random, so the order of the draws matters, except for foam, which seeds
 * its own.
 */
#include "games/paint/cleaning/Grime.h"

#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Sketch.h"

#include <algorithm>

namespace content::cleaning {

using namespace sketch;

namespace {

// Steps of this angle never line up.
constexpr double goldenAngle = 137.5;

// The ring is wider than it is high, and each corner moves in or out by itself. A corner can reach
// 1.15 * 1.1 = 1.265 times the radius, so callers who need a tight size pass less.
Path raggedBlob(double radius, int corners, Random& random)
{
    auto points = ring(corners, {}, Size{1.15, 0.85} * radius);
    for (auto& point : points)
        point = point * random.real(0.72, 1.1);
    return blob(points).turned(random.real(-35, 35));
}

Path drip(double length)
{
    // The top edge lies on y = 0, so a run hangs from the point it is moved to. The scale is the
    // same both ways: a length of 64 is 44 wide at the top, and one of 128 is 88.
    return svgPath("M-22 0 C-4 14 -6 34 -9 50 a9 11 0 1 0 18 0 C6 34 4 14 22 0 z").scaled(length / 64);
}

Art bubble(Point centre, double radius)
{
    return outlined(circle(centre, radius), rgb(0xe2f5ff).withAlpha(0.8), rgb(0x8fcdf2), 2)
        + disc(centre + Point{-0.3, -0.35} * radius, radius * 0.3, palette::white);
}

}

Art haze(double radius, Color color)
{
    auto soft = radialGradient({}, radius, color, color.withAlpha(0));
    // Without this stop the colour would fade from the centre on. With it, a haze of radius 100 is
    // even as far as 62 and fades only beyond.
    soft.stops.insert(soft.stops.begin() + 1, {0.62, color});
    return fill(circle(radius), soft);
}

Art splat(double radius, Random& random, Color color)
{
    Art art = haze(radius * 1.3, color.lighter(0.2).withAlpha(0.4));
    Path body = raggedBlob(radius * 0.88, 7, random);
    // Adds two to four lobes. They start at 140 degrees at the earliest and end before 410, so
    // none grows between 50 and 140.
    for (double angle = random.real(140, 200); angle < 410; angle += random.real(70, 120))
        body.add(circle(polar(radius * 0.7, angle), radius * random.real(0.2, 0.34)));
    // Mirrors the two runs, so that the long one hangs now on the right, now on the left, with the
    // short one opposite.
    const double side = random.chance() ? 1 : -1;
    const auto runs = drip(radius * random.real(0.85, 1.15))
                          .moved(Point{0.22 * side, 0.3} * radius)
                          .add(drip(radius * 0.62).moved(Point{-0.34 * side, 0.34} * radius));
    // A pale, dry edge sets it off from fur that is as dark as itself.
    art += line(runs, color.lighter(0.45), 7) + line(body, color.lighter(0.45), 7);
    art += fill(runs, color) + fill(body, color);
    art += fill(raggedBlob(radius * 0.5, 6, random).moved(Point{0.15, 0.12} * radius), color.darker(0.16));
    Path spatter;
    // The drops have a third of the circle's sweep between them, less or more 35 degrees each, and
    // lie at 1.14 radii, apart from the middle of the splat.
    for (const double angle : {170, 260, 350}) {
        const auto place = polar(radius * 1.14, angle + random.real(-35, 35));
        spatter.add(circle(place, radius * random.real(0.06, 0.13)));
    }
    return art + fill(spatter, color) + line(arc({}, radius * 0.48, 205, 250), color.lighter(0.35), radius * 0.11);
}

Art specks(double radius, Random& random, Color color)
{
    Path crumbs;
    // Three crumbs at equal angles stay clear of the centre; the turn of the whole hides that
    // regularity.
    for (const auto place : ring(3, {}, Size{0.36, 0.36} * radius))
        crumbs.add(raggedBlob(radius * random.real(0.12, 0.26), 5, random).moved(place));
    return fill(crumbs.turned(random.real(0, 360)), color.darker(0.16));
}

Art foam(double radius, int variant)
{
    constexpr int shapes = 3;
    constexpr Color shade = rgb(0xc6e4f8);
    // The seed depends only on the variant, so the same variant gives the same foam anywhere, and
    // variant 4 looks like variant 1. The bath games rely on this to repeat the foam in their
    // cheers.
    Random random("foam " + std::to_string(variant % shapes));
    Path cloud = ellipse({170, 120});
    for (const auto place : ring(13, {}, {82, 60})) {
        const double size = random.real(17, 36);
        const double spread = random.real(0.85, 1.1);
        cloud.add(circle(place * spread, size));
    }
    Art art = fill(cloud.scaled(1.04).moved({0, 6}), shade) + fill(cloud, palette::white)
        + stroke("M-62 8 a20 20 0 0 0 34 14 M-4 32 a17 17 0 0 0 30 -2 M22 -18 a15 15 0 0 0 28 4", shade, 5);
    // The cloud is drawn for a radius of 100 and scaled here. The bubbles are added afterwards
    // because they are already measured in `radius`.
    art = art.scaled(radius / 100);
    for (int index = 0; index < 4; ++index) {
        // The variant also shifts the start by two steps, so that the bubbles of variant 1 begin
        // at 2 * 137.5 = 275 degrees.
        const auto place = polar(radius * random.real(0.65, 1.05), (index + variant % shapes * 2) * goldenAngle);
        art += bubble(place, radius * random.real(0.1, 0.23));
    }
    return art;
}

Art waterDrop(double radius)
{
    const auto drop = outlined(
        svgPath("M0 -26 c8 14 17 22 17 33 a17 17 0 0 1 -34 0 c0 -11 9 -19 17 -33 z"), waterColor, palette::white, 3);
    // The path runs from -26 to 24, a height of 50, so dividing by 25 makes `radius` half the
    // height of the drop.
    return (drop + stroke("M-9 6 q0 7 6 10", palette::white, 3.5)).scaled(radius / 25);
}

Art wetPatch(double radius)
{
    return layered({
        haze(radius * 1.15, waterColor.withAlpha(0.3)),
        stroke("M-14 -40 q-4 14 0 26 M22 -22 q4 10 0 20", palette::white.withAlpha(0.7), 5).scaled(radius / 44),
        waterDrop(radius * 0.5).moved(Point{-0.3, 0.1} * radius),
        waterDrop(radius * 0.34).moved(Point{0.5, 0.35} * radius),
    });
}

Art puddle(Color color)
{
    const auto pool = svgPath("M-250 0 c-10 -40 70 -34 110 -50 c90 -20 210 -14 290 2 c60 8 130 20 104 52 "
                              "c-12 16 -50 14 -64 30 c-30 34 -130 22 -190 30 c-80 8 -150 -4 -170 -28 "
                              "c-20 -14 -74 -10 -80 -36 z");
    return layered({
        fill(pool.moved({0, 6}), color.darker(0.15)) + fill(pool, color),
        oval({-268, 52}, {56, 20}, color) + oval({246, 60}, {44, 16}, color),
        stroke("M-214 4 q14 12 44 14 M-80 44 h60 M180 12 q26 -2 38 -12", color.lighter(0.4), 6),
    });
}

Art autumnLeaf(double radius, int variant)
{
    constexpr std::array colors{palette::orange, rgb(0xe2553a), palette::sun, rgb(0xc98238), rgb(0xf5a02e)};
    // Five colours and two shapes change at different rates, so ten variants pass before a leaf
    // repeats.
    const auto color = colors[variant % colors.size()];
    const auto blade = variant % 2
        ? svgPath("M0 -52 l14 24 l12 -6 l-2 26 l24 -8 l-8 22 l8 8 l-48 18 l-48 -18 l8 -8 l-8 -22 l24 8 l-2 -26 l12 6 z")
        : svgPath("M0 -50 c40 26 36 72 0 88 c-36 -16 -40 -62 0 -88 z");
    const auto veins = stroke("M0 -26 v78 M-18 2 l18 18 l18 -18", color.darker(0.3), 4);
    return (outlined(blade, color, color.darker(0.15), 4) + veins).scaled(radius / 50);
}

Art leafHeap(double radius)
{
    constexpr std::array<Point, 11> places{{{0, -46}, {-38, -24}, {40, -22}, {-72, 14}, {74, 16}, {2, -8}, {-36, 14},
        {38, 18}, {-52, 40}, {50, 42}, {0, 36}}};
    Art heap = oval({0, 20}, {170, 90}, rgb(0xa8622c));
    // Later leaves lie on top, so the list runs roughly from the top of the heap to its foot. The
    // brown oval beneath fills the gaps between them.
    for (int index = 0; const auto place : places) {
        heap += autumnLeaf(36, index).turned(index * goldenAngle).moved(place);
        ++index;
    }
    return heap.scaled(radius / 100);
}

Clip stain(const Art& patch, const Art& trace)
{
    // Each copy fades by itself, so together they fade late.
    constexpr int copies = 10;
    Clip clip;
    clip.add(patch);
    // When every layer is down to 30%, ten traces still cover 1 - 0.7^10 = 97% where they lie,
    // while the patch is already pale. So specks remain to be rubbed at the end.
    for (int copy = 0; copy < copies; ++copy)
        clip.add(trace);
    return clip.solid();
}

Art splatOn(const Path& outline, Point spot, double radius, Random& random, Color color)
{
    Art art;
    // `whole` is named so that the splat outlives the loop over its layers.
    for (const auto whole = splat(radius, random, color).moved(spot); const auto& layer : whole.layers()) {
        // Cutting turns a few curves into many points, so it is kept for the layers that need it.
        const bool sticksOut = area(subtract(layer.path, outline)) > 1;
        art += sticksOut ? clipped(Art({layer}), outline) : Art({layer});
    }
    return art;
}

Clip foamAt(const std::vector<Point>& spots, double radius)
{
    Clip clip;
    // Neighbours in the list get different variants, counted from 0; callers that draw the same
    // spots one by one must count alike.
    for (int variant = 0; const auto spot : spots)
        clip.add(foam(radius, variant++)).at(spot);
    return clip;
}

std::vector<Point> spotsOn(const Path& area, int count, Random& random)
{
    constexpr double margin = 34;
    constexpr double step = 20;
    // Shrinking keeps spots 34 away from the edge and removes parts narrower than 68. The area
    // must be large enough to hold at least one point of the grid afterwards, since the first spot
    // is picked from those.
    const auto inside = grow(area, -margin);
    const auto box = inside.bounds();
    std::vector<Point> candidates;
    for (double y = box.top(); y < box.bottom(); y += step) {
        for (double x = box.left(); x < box.right(); x += step) {
            if (contains(inside, {x, y}))
                candidates.push_back({x, y});
        }
    }

    // Far from the other spots is good, but so is near the middle: otherwise all would sit on the rim.
    std::vector<Point> spots{random.pick(candidates)};
    const auto merit = [&](Point place) {
        const auto gap = [&](Point spot) { return distance(spot, place); };
        // The distance to the nearest spot counts in full, that to the middle by a fifth. A place
        // 100 from its nearest spot and 50 from the middle scores 90 and beats one at 110 and 150,
        // which scores 80.
        return gap(std::ranges::min(spots, {}, gap)) - 0.2 * gap(box.centre());
    };
    // The merit reads the growing list by reference, so each new spot counts at once for the next.
    // One spot is there already, so even a count of 0 returns one.
    while (std::ssize(spots) < count)
        spots.push_back(std::ranges::max(candidates, {}, merit));
    return spots;
}

}
