#include "games/drag/carnival/Attraction.h"
#include "games/fair/Fairground.h"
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

struct Ride {
    Seat (*seat)(Color);
    /// Of the seats' origins.
    double height;
    Course course;
    Color color;
    Backdrop backdrop;
    Names species;
};

constexpr double middle = Attraction::middle;
constexpr double reach = 335;
constexpr double eaves = -190;
constexpr double floorLevel = 205;
constexpr int lapFrames = 84;

Seat ponyOnPole(Color color)
{
    auto seat = pony(color);
    seat.back = stroke("M0-270v420", sun.darker(0.08), 9) + seat.back;
    return seat;
}

std::vector<Ride> const& rides()
{
    static std::vector<Ride> const all{
        {teacup, 140, Course::Round, violet, Backdrop::Garden, {"rabbit", "frog"}},
        {ponyOnPole, 60, Course::Round, coral, Backdrop::Fair, {"lion", "panda", "pig"}},
        {bumperCar, 160, Course::ToAndFro, sky, Backdrop::Fair, {"monkey", "elephant", "fox", "cow"}},
        {ponyOnPole, 60, Course::Round, leaf, Backdrop::Night, {"tiger", "koala", "bear", "mouse"}},
    };
    return all;
}

Art pavilion(Ride const& ride)
{
    auto const color = ride.color;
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
    return awning({-370, peak, 740, eaves - 14 - peak}, color, 0.03) + pennant({0, peak}, sky)
        + box({-376, eaves - 30, 752, 24}, color.darker(0.18), 12);
}

/// Leftwards along the front and back again behind, from `start` on. It is seen in one of the two halves only.
void addCircling(Clip& finale, Clip const& rider, Point start, bool isBehind)
{
    constexpr double turn = reach - 70;
    auto const poseAt = [&](double time) {
        double const angle = std::acos(std::clamp(start.x / turn, -1.0, 1.0)) + time * 2 * std::numbers::pi;
        double const depth = std::sin(angle);
        double const hop = 10 * std::sin(time * 8 * std::numbers::pi);
        return Pose{.at = {turn * std::cos(angle), start.y + hop + std::min(depth, 0.0) * 44},
            .scaleX = isBehind ? -1.0 : 1.0,
            .alpha = (depth < 0) == isBehind ? 1.0 : 0.0};
    };
    finale.add(rider).play(lap(lapFrames, poseAt));
}

Clip running(Ride const& ride, std::vector<Rider> const& riders, std::vector<Point> const& places)
{
    Clip finale;
    for (bool const isBehind : {true, false}) {
        for (size_t index = 0; index < riders.size(); ++index) {
            auto const rider = riders[index].cheeringIn(ride.seat(riders[index].color));
            if (ride.course == Course::Round)
                addCircling(finale, rider, places[index], isBehind);
            else if (isBehind == (index % 2 == 0))
                finale.add(looping(rider, motion::drift({isBehind ? 46 : -46, 0}, 30))).at(places[index]);
        }
    }
    Clip placed;
    placed.add(finale).at(middle, 0);
    return placed;
}

Game makeGame(Level& level)
{
    auto const ride = level.cycle(rides());
    auto const riders = ridersOf(ride.species, level);
    int const count = static_cast<int>(riders.size());
    auto places = row(count, {0, ride.height}, std::min(290.0, 640.0 / count));
    // Four are a squeeze, so every second one is set back.
    for (int index = 0; count > 3 && index < count; ++index)
        places[index].y += index % 2 ? 26 : -26;

    Attraction attraction{.finale = running(ride, riders, places), .color = ride.color};
    attraction.back.add(pavilion(ride)).at(middle, 0);
    attraction.front.add(roof(ride.color)).at(middle, 0);
    attraction.front.add(fairyLights(row(15, {middle, eaves - 18}, 50)));
    for (int index = 0; index < count; ++index) {
        auto const& rider = riders[index];
        auto const seat = ride.seat(rider.color);
        attraction.spots.push_back(
            {rider.art(), looks({rider.awaitedIn(seat), rider.landingIn(seat)}), places[index] + Point{middle, 0}});
    }

    auto game = dragGame("DragDrop_Carnival", "take_a_ride", ride.backdrop, ride.species);
    auto const& first = riders.front();
    game.tile = first.sittingIn(ride.seat == ponyOnPole ? pony(first.color) : ride.seat(first.color));
    game.setScene(attraction.scene(level.random));
    return game;
}

}

Recipe fairRides()
{
    return {"rides", makeGame};
}

}
