/*
 * Works out where performers stand and draws the scenery round them. seatingOf picks one builder
 * by venue. All but the road take bare places from one of the two row helpers and then paint
 * scenery to suit, while the road works out its own lanes. The side in the result tells the caller
 * how large to draw a performer.
 */
#include "games/tap/playing/Venues.h"

#include "games/fair/Fairground.h"
#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

#include <algorithm>

namespace content {

namespace {

using namespace sketch;

constexpr double floorLine = 196;

Seating inOneRow(int count, double width)
{
    // Few performers are held to a step of 400 and a side of 320, while more share the width: of
    // 930, two get 400 and 320, and four get 232.5 and about 214.
    const double step = std::min(400.0, width / count);
    return {{}, row(count, {0, floorLine}, step), std::min(320.0, step * 0.92)};
}

// Three at the back, and two in the gaps before them.
Seating inTwoRows(double backLine, double side)
{
    // Close enough together for a performer at the side to stay on the narrowest stage as it plays.
    constexpr double step = 314;
    // The back row lands on x -314, 0 and 314 and the front row on -157 and 157, so there are
    // always five places.
    auto places = row(3, {0, backLine}, step);
    for (const auto place : row(2, {0, 300}, step))
        places.push_back(place);
    return {{}, places, side};
}

Art podium(double width, double height, Color color)
{
    const Size top{width, width * 0.22};
    const auto stars = repeated(
        plumpStar(13, palette::cream).moved({-width * 0.28, (top.height * 0.9 + height) / 2}), 3, {width * 0.28, 0});
    // The origin is the centre of the top face. The lighter oval goes on last, to hide the
    // straight upper edge of the box.
    return groundShadow(width * 1.1).moved({0, height + top.height * 0.3}) + oval({0, height}, top, color)
        + box({-width / 2, 0, width, height}, color) + stars + oval({}, top, color.lighter(0.55));
}

Seating podiums(int count)
{
    auto seating = count > 4 ? inTwoRows(70, 215) : inOneRow(count, 930);
    for (int index = 0; const auto place : seating.places) {
        // A single row stands on floorLine and gets 50. In two rows the back, at 70, gets 80, and
        // the front, at 300, gets 30.
        const double height = place.y > floorLine ? 30 : place.y < floorLine ? 80 : 50;
        seating.scenery += podium(seating.side, height, palette::rainbow[index++ * 5 % 6]).moved(place - Point{0, 8});
    }
    return seating;
}

Seating bandstand(int count)
{
    auto seating = inOneRow(count, 880);
    seating.scenery = box({-456, -190, 912, 400}, palette::cream)
        + mirrored(fair::candyPole(458, -190, 200, palette::sky))
        + box({-490, 180, 980, 56}, palette::wood.lighter(0.3), 14) + box({-478, 226, 956, 70}, palette::sky, 10)
        + repeated(plumpStar(20, palette::cream).moved({-420, 264}), 8, {120, 0})
        + fair::awning({-500, -290, 1000, 100}, palette::sky, 0.55) + fair::pennant({0, -290}, palette::coral);
    return seating;
}

// Pale stars hang above the beds.
Seating nursery(int count)
{
    auto seating = inOneRow(count, 930);
    for (int index = 0; const auto place : row(7, {0, -190}, 110)) {
        // Every other star hangs 56 lower. The index goes up only in the colour lookup below,
        // after this offset has been worked out.
        const Point end = place + Point{0, index % 2 * 56};
        seating.scenery += line(segment({place.x, -356}, end), palette::white, 4)
            + withRim(plumpStar(28, palette::rainbow[index++ % 6].lighter(0.4)), 4).moved(end);
    }
    return seating;
}

Seating stable(int count)
{
    constexpr Color paint = rgb(0xe8635f);
    constexpr Color hay = rgb(0xf7d06b);
    constexpr Color boards = rgb(0xf6dcb4);
    auto seating = inOneRow(count, 860);
    // The hay is painted last, at 200, so it lies along the line of the feet at 196.
    seating.scenery = shape("M-470 200 V-150 L-250 -290 L0 -330 L250 -290 L470 -150 V200 z", paint)
        + box({-436, -150, 872, 350}, boards, 20) + repeated(box({-352, -150, 5, 350}, boards.darker(0.08)), 9, {88, 0})
        + stroke("M-490 -136 L-254 -294 L0 -336 L254 -294 L490 -136", palette::cream, 26)
        + outlined(circle({0, -232}, 46), palette::sun.lighter(0.5), palette::cream, 12)
        + repeated(oval({-420, 200}, {150, 110}, hay), 9, {105, 0})
        + repeated(stroke("M-450 232 l34 -10 M-410 238 l26 4", hay.darker(0.15), 5), 8, {120, 0});
    return seating;
}

Seating tent()
{
    constexpr Color canvas = palette::violet;
    // The five places are fixed whatever the count, and a caller with fewer performers uses the
    // first ones.
    auto seating = inTwoRows(105, 205);
    seating.scenery = box({-470, -190, 940, 300}, canvas.lighter(0.6))
        + repeated(box({-470, -190, 55, 300}, canvas.lighter(0.72)), 9, {110, 0})
        + shape("M-470 70 H470 L500 330 H-500 z", palette::sun.lighter(0.6))
        + mirrored(fair::candyPole(470, -190, 320, canvas)) + fair::awning({-510, -300, 1020, 100}, canvas, 0.3)
        + fair::pennant({0, -300}, palette::sun);
    return seating;
}

Art greenLight()
{
    return box({-8, -120, 16, 124}, palette::grey.darker(0.2), 6)
        + box({-34, -270, 68, 170}, palette::ink.lighter(0.2), 24)
        + repeated(disc({0, -236}, 20, palette::ink.lighter(0.4)), 2, {0, 50}) + disc({0, -136}, 22, rgb(0x5df08a));
}

// Each vehicle has a lane of its own, so that none drives through another.
Seating road(int lanes)
{
    constexpr Rect tarmac{-widestStage / 2, 0, widestStage, 340};
    Seating seating{
        .scenery = box({tarmac.x, -30, tarmac.width, tarmac.height + 44}, palette::cream) + box(tarmac, rgb(0xb9b6c9))
            + greenLight().moved({tarmac.right() * 0.6, -12}),
        .side = 880.0 / lanes,
    };
    // Lines go only between lanes: three lanes get two, at a third and two thirds of the height.
    for (int lane = 1; lane < lanes; ++lane) {
        const double down = 1.0 * lane / lanes;
        const auto dashes = dashed(segment(tarmac.at(0.01, down), tarmac.at(0.99, down)), 50, 46);
        seating.scenery += line(dashes, palette::white.withAlpha(0.7), 6);
    }
    // The negative step puts the furthest vehicle rightmost. The number of places so far is the
    // lane's index, which sets the wheels 70% down each lane: three lanes give about (310, 79),
    // (0, 193) and (-310, 306).
    for (const auto place : row(lanes, {}, -930.0 / lanes))
        seating.places.push_back({place.x, tarmac.at(0, (seating.places.size() + 0.7) / lanes).y});
    return seating;
}

}

Seating seatingOf(Venue venue, int count)
{
    switch (venue) {
    case Venue::Podiums:
        return podiums(count);
    case Venue::Bandstand:
        return bandstand(count);
    case Venue::Nursery:
        return nursery(count);
    case Venue::Stable:
        return stable(count);
    case Venue::Tent:
        return tent();
    case Venue::Road:
        return road(count);
    }
    // Each venue has returned above, so this serves only a value outside the enumeration.
    return {};
}

}
