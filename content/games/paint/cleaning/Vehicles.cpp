/*
 * Draws the vehicles and finds the opening through which each driver is seen. everydayVehicle
 * starts from a picture and aeroplane from shapes of its own, but both go through parked, which
 * gives the art its final size and place. window and drivenBy work on that parked art, and cab is
 * given in the same coordinates.
 */
#include "games/paint/cleaning/Vehicles.h"

#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content::cleaning {

using namespace sketch;
using namespace palette;

namespace {

constexpr double takeOff = 420;
constexpr double leftEdge = -widestStage / 2;

// The cabs are points of the art as it is after this step. Another size or another parkingPlace
// moves the art but not the cabs, and window would then find a different region.
Art parked(const Art& art)
{
    return art.fitted(Size{620, 430}).standingOn(parkingPlace);
}

Art runway()
{
    // The twelfth stripe ends 20 + 11 * 144 + 80 = 1684 from the left edge, so a stage much wider
    // than that would need more of them.
    return box({leftEdge, 150, widestStage, 190}, rgb(0xece9f2)) + box({leftEdge, 160, widestStage, 170}, rgb(0xb9b6c9))
        + repeated(box({leftEdge + 20, 262, 80, 10}, white), 12, {144, 0});
}

Art rails()
{
    return repeated(box({leftEdge + 10, parkingPlace.y + 4, 44, 22}, brown, 5), 24, {72, 0})
        + box({leftEdge, parkingPlace.y - 4, widestStage, 14}, rgb(0x8d88a3));
}

Art wheel(double x)
{
    return line(segment({x, 60}, {x, 130}), grey.darker(), 14) + disc({x, 138}, 32, ink) + disc({x, 138}, 14, grey);
}

Art propeller()
{
    return oval({-306, 14}, {22, 210}, ink.lighter(0.3)) + disc({-304, 14}, 24, sun);
}

Art jetEngine()
{
    return box({-70, 74, 120, 54}, grey.lighter(), 24) + oval({-64, 101}, {22, 50}, ink.lighter(0.2));
}

}

// Takes the first visible region that holds the cab. If there is none, the opening is a box of 190
// by 220 about a point 20 below the cab, less what the art covers, so that the driver sits behind
// the bodywork.
Path Vehicle::window() const
{
    for (const auto& region : visibleRegions(art)) {
        if (contains(region.path, cab))
            return region.path;
    }
    return subtract(rect(Rect::around(cab + Point{0, 20}, {190, 220})), coverage(art));
}

Clip Vehicle::drivenBy(const Pet& driver, Mood mood) const
{
    const auto opening = window();
    const auto [middle, room] = innerPoint(opening);
    // The head becomes at most 2.3 times room wide: 115 for a room of 50, a little more than the
    // 100 of the free circle, and the mask cuts off what sticks out. The cap of 0.46 keeps a wide
    // opening from making a giant.
    const double size = std::min(0.46, 2.3 * room / Pet::headSize.width);
    // Where the art covers the cab, the head goes just below the middle of the opening. In free
    // space it goes to the cab itself, since the middle of the box says nothing about the seat.
    const Point head = contains(coverage(art), cab) ? middle + Point{0, 8} : cab;
    Clip clip;
    clip.add(driver.idle(mood)).scaled(size).at(head - Pet::headCentre * size);
    return clip.mask(opening);
}

Vehicle everydayVehicle(int number)
{
    using enum Backdrop;
    struct Model {
        const char* name;
        Backdrop place;
        Point cab;
    };
    constexpr std::array<Model, 18> models{{
        {"car", Town, {-134, -82}},
        {"tractor", Farm, {-56, -82}},
        {"bus", Town, {-240, -115}},
        {"truck", BuildingSite, {-270, -15}},
        {"fire-engine", Town, {-222, -88}},
        {"train", Meadow, {5, -76}},
        {"taxi", Town, {-140, -82}},
        {"off-roader", Savanna, {-156, -76}},
        {"ambulance", Town, {-285, -48}},
        {"helicopter", Meadow, {-273, -20}},
        {"police-car", Town, {-178, -82}},
        {"pickup", Farm, {-222, -82}},
        {"rickshaw", Town, {-134, -85}},
        {"van", Beach, {-156, -104}},
        {"tram", Fair, {-222, 52}},
        {"lorry", BuildingSite, {-285, -15}},
        {"moped", Town, {10, -170}},
        {"racing-car", Desert, {-70, 0}},
    }};
    // Throws for a number outside 0 to 17.
    const auto [name, place, cab] = models.at(number);
    Vehicle vehicle{name, parked(picture(name, 600, Facing::Left)), place, cab, {}};
    if (vehicle.name == "train" || vehicle.name == "tram")
        vehicle.ground = rails();
    if (vehicle.name == "helicopter" || vehicle.name == "racing-car")
        vehicle.ground = runway();
    if (vehicle.name == "helicopter")
        vehicle.climb = takeOff;
    return vehicle;
}

Vehicle aeroplane(int number)
{
    constexpr std::array liveries{sky, coral, leaf, orange, violet, pink};
    constexpr std::array places{Backdrop::Meadow, Backdrop::Beach, Backdrop::Snow};
    constexpr Color glass = rgb(0xbfeaff);
    // Two types against three places make six different pairs: number 0 is a jet on the meadow,
    // number 3 a propeller aeroplane there. liveries.at throws from 6 on.
    const bool isJet = number % 2 == 0;
    const auto color = liveries.at(number);
    const auto trim = isJet ? sun : cream;
    const auto hull = svgPath("M-300 20 c0 -70 70 -120 170 -120 h190 c70 0 150 20 230 34 c24 8 20 36 0 50 "
                              "c-90 70 -170 112 -270 112 h-190 c-80 0 -130 -24 -130 -76 z");
    const auto art = layered({
        wheel(-180) + wheel(70),
        fill(roundedPolygon({{130, -80}, {236, -214}, {304, -214}, {284, -40}}, 24), color.darker(0.12)),
        fill(star(30, 5, 0.52, 4).moved({246, -134}), trim),
        fill(hull, color),
        clipped(box({-320, 30, 640, 80}, white) + box({-320, 20, 640, 14}, trim), hull),
        clipped(outlined(roundedRect({-300, -110, 160, 118}, 26), glass, white, 7), hull),
        repeated(outlined(circle({-100, -36}, 23), glass, white, 7), 4, {72, 0}),
        fill(roundedPolygon({{-90, 24}, {50, 24}, {150, 112}, {70, 112}}, 22), color.darker(0.18)),
        fill(roundedPolygon({{210, -46}, {276, -46}, {326, 0}, {276, 0}}, 14), color.darker(0.18)),
        isJet ? jetEngine() : propeller(),
    });
    return {"aeroplane " + std::to_string(number), parked(art), places[number % places.size()], {-290, 4}, runway(),
        takeOff};
}

}
