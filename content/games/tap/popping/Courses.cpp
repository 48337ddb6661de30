#include "games/tap/popping/Courses.h"

#include "kit/PathOperations.h"

#include <cmath>

namespace content::popping {

namespace {

constexpr double reach = 370;
constexpr int framesPerKey = 4;
/// How far below the middle of a vehicle its wheels are.
constexpr double wheelDrop = 44;

Path circuit()
{
    return roundedRect({-reach, 20, 2 * reach, 210}, 105);
}

/// The top and the bottom lane.
std::pair<double, double> lanesOf(Course course)
{
    switch (course) {
    case Course::Water:
        return {-175, 150};
    case Course::Air:
        return {-175, 90};
    default:
        return {70, 230};
    }
}

/// `progress` counts laps.
Point placeOn(Course course, int traveller, int count, double progress)
{
    if (course == Course::Road || course == Course::Rails)
        return pointAlong(circuit(), std::fmod(progress + static_cast<double>(traveller) / count, 1));

    // Neighbouring lanes start far apart.
    constexpr double goldenStep = 0.382;
    double const angle = 360 * (progress + 0.08 + traveller * goldenStep);
    auto const [top, bottom] = lanesOf(course);
    double const lane = std::lerp(top, bottom, static_cast<double>(traveller) / (count - 1));
    double const x = polar(lane > 150 ? reach - 100 : reach, angle).y;
    switch (course) {
    case Course::Water:
        return {x, lane + polar(20, angle * 3).y};
    case Course::Air:
        return {x, lane + polar(32, angle * 4).y};
    case Course::Ground:
        return {x, lane - std::abs(polar(16, angle * 10).y)};
    default:
        return {x, lane + polar(4, angle * 6).y};
    }
}

}

Motion lapOf(Course course, int traveller, int count, int framesPerLap)
{
    auto const placeAt
        = [&](int frame) { return placeOn(course, traveller, count, static_cast<double>(frame) / framesPerLap); };
    auto const facingAfter = [&](int frame) { return placeAt(frame + framesPerKey).x < placeAt(frame).x ? -1.0 : 1.0; };

    Motion lap({.at = placeAt(0), .scaleX = facingAfter(0)});
    for (int frame = 0; frame + framesPerKey <= framesPerLap; frame += framesPerKey) {
        double const facing = facingAfter(frame);
        // It turns within one frame, so that it is never too thin to tap.
        int const turning = facing == lap.keys().back().pose.scaleX ? 0 : 1;
        if (turning)
            lap.to(turning, {.at = placeAt(frame + turning), .scaleX = facing}, Ease::Linear);
        lap.to(framesPerKey - turning, {.at = placeAt(frame + framesPerKey), .scaleX = facing}, Ease::Linear);
    }
    return lap;
}

Art trackOf(Course course)
{
    auto const way = circuit().moved({0, wheelDrop});
    if (course == Course::Road) {
        return line(way, rgb(0xece9f2), 112) + line(way, rgb(0xa9a6bb), 94)
            + line(dashed(way, 34, 34), palette::white.withAlpha(0.7), 6);
    }
    if (course != Course::Rails)
        return {};

    constexpr int sleepers = 48;
    auto rails = line(way, rgb(0xeadfc8), 84);
    for (int index = 0; index < sleepers; ++index) {
        double const along = static_cast<double>(index) / sleepers;
        auto const across = polar(28, headingAlong(way, along) + 90);
        rails += line(segment(pointAlong(way, along) - across, pointAlong(way, along) + across), palette::wood, 12);
    }
    return rails + line(grow(way, 16), rgb(0x7d7794), 7) + line(grow(way, -16), rgb(0x7d7794), 7);
}

}
