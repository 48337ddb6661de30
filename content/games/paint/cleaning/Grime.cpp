#include "games/paint/cleaning/Grime.h"

#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Sketch.h"

#include <algorithm>

namespace content::cleaning {

using namespace sketch;

namespace {

Art autumnLeaf(double length, Color color)
{
    auto const blade = outlined(svgPath("M0 -50 c40 26 36 72 0 88 c-36 -16 -40 -62 0 -88 z"), color, color.darker(), 3);
    auto const veins
        = stroke("M0 -28 v80 M0 16 l16 -16 M0 16 l-16 -16 M0 -6 l11 -12 M0 -6 l-11 -12", color.darker(0.3), 4);
    return (blade + veins).scaled(length / 100);
}

}

Art splat(double radius, Random& random, Color color)
{
    double const turn = random.real(0, 360);
    Path lobes = circle(radius * 0.66);
    for (double angle = 0; angle < 320; angle += random.real(52, 84)) {
        double const size = random.real(0.2, 0.4);
        lobes.add(circle(polar(radius * (random.real(0.9, 1.08) - size), turn + angle), radius * size));
    }
    return layered({
        fill(soften(lobes, radius * 0.12), color),
        disc(polar(radius * 1.12, turn + 25), radius * 0.13, color),
        disc(polar(radius * 1.1, turn + 180), radius * 0.1, color),
        oval(Point{-0.2, -0.24} * radius, Size{0.5, 0.3} * radius, color.lighter(0.16)),
    });
}

Art specks(double radius, Random& random, Color color)
{
    Art dots;
    for (auto const place : ring(5, {}, Size{0.42, 0.42} * radius))
        dots += disc(place * random.real(0.6, 1.2), radius * random.real(0.08, 0.15), color.darker(0.15));
    return dots.turned(random.real(0, 360));
}

Art foam(double radius, Random& random, Color color)
{
    auto const edge = color.mixed(palette::sky, 0.38);
    double const turn = random.real(0, 360);
    Path cloud = circle(radius * 0.66);
    for (auto const place : ring(8, {}, Size{0.66, 0.62} * radius))
        cloud.add(circle(place, radius * random.real(0.28, 0.42)));
    cloud = cloud.turned(turn);

    Art art = line(cloud, edge, 6) + fill(cloud, color);
    for (auto const place : ring(3, {}, Size{0.45, 0.45} * radius)) {
        auto const bubble = circle(place, radius * random.real(0.1, 0.2)).turned(turn);
        art += outlined(bubble, color.mixed(palette::sky, 0.12), edge, 2.5);
    }
    return art;
}

Art waterDrop(double radius)
{
    auto const drop = outlined(
        svgPath("M0 -26 c8 14 17 22 17 33 a17 17 0 0 1 -34 0 c0 -11 9 -19 17 -33 z"), waterColor, palette::white, 3);
    return (drop + stroke("M-9 6 q0 7 6 10", palette::white, 3.5)).scaled(radius / 25);
}

Art waterDrops(double radius)
{
    return waterDrop(radius * 0.55).moved(Point{-0.3, -0.2} * radius)
        + waterDrop(radius * 0.42).moved(Point{0.5, 0} * radius)
        + waterDrop(radius * 0.32).moved(Point{0.05, 0.62} * radius);
}

Art leafHeap(double radius, Random& random)
{
    Art heap;
    double turn = random.real(0, 360);
    for (auto const color : random.shuffled(std::array{palette::orange, palette::sun, rgb(0xe2553a), rgb(0xc98238)})) {
        heap += autumnLeaf(radius * 1.35, color).moved({0, -radius * 0.36}).turned(turn);
        turn += random.real(75, 105);
    }
    return heap;
}

Clip stain(Art const& patch, Art const& trace)
{
    // Each copy fades by itself, so together they fade late.
    constexpr int copies = 10;
    Clip clip;
    clip.add(patch);
    for (int copy = 0; copy < copies; ++copy)
        clip.add(trace);
    return clip.solid();
}

std::vector<Point> spotsOn(Art const& art, int count, Random& random)
{
    constexpr double margin = 34;
    constexpr double step = 20;
    auto const inside = grow(coverage(art), -margin);
    auto const box = inside.bounds();
    std::vector<Point> candidates;
    for (double y = box.top(); y < box.bottom(); y += step) {
        for (double x = box.left(); x < box.right(); x += step) {
            if (contains(inside, {x, y}))
                candidates.push_back({x, y});
        }
    }

    // Far from the other spots is good, but so is near the middle: otherwise all would sit on the rim.
    std::vector<Point> spots{random.pick(candidates)};
    auto const merit = [&](Point place) {
        auto const gap = [&](Point spot) { return distance(spot, place); };
        return gap(std::ranges::min(spots, {}, gap)) - 0.2 * gap(box.centre());
    };
    while (std::ssize(spots) < count)
        spots.push_back(std::ranges::max(candidates, {}, merit));
    return spots;
}

}
