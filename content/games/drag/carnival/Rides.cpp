/*
 * Builds rides whose seats are filled from a side panel and which then run in the finale. One row
 * of places serves both: makeGame works it out, staggers the cars, and gives it to running and to
 * the spots, so the finale starts from where the riders were seated. Places are measured from the
 * middle of the ride, and Attraction::middle is added wherever something goes into the scene. The
 * roof belongs to the front, so it covers the tops of whatever runs below it.
 */
#include "games/drag/carnival/Attraction.h"
#include "games/fair/Fairground.h"
#include "kit/ArtOperations.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Animals take their seats on a ride, which starts when it is full.

namespace content {

using namespace fair;
using namespace palette;
using namespace sketch;

namespace {

enum class Course { Round, ToAndFro };
enum class Half { Rear, Front };

struct Ride {
    Seat (*seat)(Color);
    // Of the seats' origins.
    double height;
    Course course;
    Color color;
    Backdrop backdrop;
    Names species;
    double riderScale = Rider::usualScale;
};

constexpr double middle = Attraction::middle;
constexpr double reach = 335;
constexpr double eaves = -190;
constexpr double floorLevel = 205;
constexpr int lapFrames = 84;

// The pole runs from 270 above the seat to 150 below it, all of it behind the rider, and the front
// stays empty.
Seat onPole(const Art& mount)
{
    return {stroke("M0-270v420", sun.darker(0.08), 9) + mount, {}};
}

Seat ponyOnPole(Color color)
{
    return onPole(pony(color));
}

Seat foalOnPole(Color color)
{
    // Just the pony shrinks; the pole keeps its length.
    return onPole(pony(color).scaled(0.82));
}

const std::vector<Ride>& rides()
{
    static const std::vector<Ride> all{
        {teacup, 140, Course::Round, orange, Backdrop::Garden, {"rabbit", "frog"}},
        {ponyOnPole, 60, Course::Round, coral, Backdrop::Fair, {"lion", "panda", "pig"}},
        {bumperCar, 160, Course::ToAndFro, sky, Backdrop::Fair, {"monkey", "elephant", "fox", "cow"}},
        {foalOnPole, 66, Course::Round, violet, Backdrop::Night, {"tiger", "frog", "sheep", "mouse"}, 0.31},
    };
    return all;
}

Art pavilion(const Ride& ride)
{
    const auto color = ride.color;
    // Two equal ovals 36 apart, with a box between their middles, give the floor its thickness.
    return layered({
        box({-reach, eaves, 2 * reach, floorLevel - eaves - 20},
            linearGradient({0, eaves}, color.lighter(0.45), {0, 120}, color.lighter(0.75))),
        repeated(
            outlined(roundedRect({-290, -125, 100, 230}, 50), color.lighter(0.82), sun.lighter(0.4), 6), 4, {160, 0}),
        oval({0, floorLevel + 52}, {770, 110}, ink.withAlpha(0.1)),
        oval({0, floorLevel + 32}, {740, 120}, color.darker(0.1)),
        box({-370, floorLevel - 4, 740, 36}, color.darker(0.1)),
        oval({0, floorLevel - 4}, {740, 120}, sun.lighter(0.45)),
        mirrored(candyPole(reach + 6, eaves, floorLevel, color)),
    });
}

Art roof(Color color)
{
    constexpr double peak = -305;
    // The beam spans -220 to -196 and so covers the awning's lower edge at -204.
    return awning({-370, peak, 740, eaves - 14 - peak}, color, 0.03) + pennant({0, peak}, sky)
        + box({-376, eaves - 30, 752, 24}, color.darker(0.18), 12);
}

// Leftwards along the front and back again behind; it is seen in one of the two halves only. The riders all start in
// front, and spread out during the first lap until each is `share` of a lap ahead.
Motion circling(Point start, double share, Half half)
{
    constexpr int laps = 4;
    constexpr double turn = reach - 80;
    constexpr double fullCircle = 2 * std::numbers::pi;
    // The angle at which the rider already stands, from 0 to pi and so in front. It needs start.x
    // within 255 either way, or acos gives no number; four riders stand at up to 240.
    const double first = std::acos(start.x / turn);
    return lap(laps * lapFrames, [&](double time) {
        const double done = time * laps;
        // Blends from the starting angle to the rider's share during the first half lap, on top of
        // the steady turn. Three riders start at about 147, 90 and 33 degrees and spread to 240,
        // 120 and 0, which keeps their order.
        const double angle = std::lerp(first, share * fullCircle, std::min(1.0, 2 * done)) + done * fullCircle;
        const double depth = std::sin(angle);
        const double hop = 10 * std::sin(4 * done * fullCircle);
        // Behind, where depth is negative, the rider is up to 56 higher, is flipped to face the
        // way it goes, and is shown by the rear copy alone.
        return Pose{.at = {turn * std::cos(angle), start.y + hop + std::min(depth, 0.0) * 56},
            .scaleX = half == Half::Rear ? -1 : 1.0,
            .alpha = (depth < 0) == (half == Half::Rear) ? 1 : 0.0};
    });
}

Clip running(const Ride& ride, const std::vector<Rider>& riders, const std::vector<Point>& places)
{
    Clip finale;
    const int count = static_cast<int>(riders.size());
    // Rear copies go in first, so the front ones are drawn over them. A round ride needs both
    // copies of each rider. A car appears once, the set-back ones in the first pass, and
    // neighbours drift in opposite directions.
    for (const auto half : {Half::Rear, Half::Front}) {
        for (int index = 0; index < count; ++index) {
            const auto rider = riders[index].cheeringIn(ride.seat(riders[index].color));
            const bool isSetBack = index % 2 == 0;
            if (ride.course == Course::Round)
                finale.add(rider).at(middle, 0).play(circling(places[index], 1 - (index + 1.0) / count, half));
            else if (isSetBack == (half == Half::Rear))
                finale.add(looping(rider, motion::drift({isSetBack ? 46 : -46, 0}, 30)))
                    .at(places[index] + Point{middle, 0});
        }
    }
    // The poles must not rise through the roof.
    return finale.mask(rect({-widestStage / 2, eaves - 20, widestStage, stageHeight}));
}

Game makeGame(Level& level)
{
    const auto ride = level.cycle(rides());
    const auto riders = ridersOf(ride.species, ride.riderScale);
    const int count = static_cast<int>(riders.size());
    // Two riders are 290 apart, three about 213 and four 160.
    auto places = row(count, {0, ride.height}, std::min(290.0, 640.0 / count));
    // Cars that are to bump need room, so every second one is set back.
    for (int index = 0; ride.course == Course::ToAndFro && index < count; ++index)
        places[index].y += index % 2 ? 26 : -26;

    // The places must be final by now, as the spots below use the same ones.
    Attraction attraction{.finale = running(ride, riders, places), .color = ride.color};
    attraction.back.add(pavilion(ride)).at(middle, 0);
    attraction.front.add(roof(ride.color)).at(middle, 0);
    attraction.front.add(fairyLights(row(15, {middle, eaves - 18}, 50)));
    for (int index = 0; index < count; ++index) {
        const auto& rider = riders[index];
        const auto seat = ride.seat(rider.color);
        attraction.spots.push_back(
            {rider.art(), looks({rider.awaitedIn(seat), rider.landingIn(seat)}), places[index] + Point{middle, 0}});
    }

    auto game = dragGame("DragDrop_Carnival", "take_a_ride", ride.backdrop, ride.species);
    const auto& first = riders.front();
    // Without the ends of a pole.
    game.tile = clipped(first.sittingIn(ride.seat(first.color)), rect({-150, -195, 300, 305}));
    game.setScene(attraction.scene(level.random));
    return game;
}

}

Recipe fairRides()
{
    return {"rides", makeGame};
}

}
