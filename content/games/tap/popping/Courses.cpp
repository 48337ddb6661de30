/*
 * Builds the looping paths that travellers follow on a course, and the track and stand that go
 * with it. lapOf takes a Way from laneOf for lanes and from ringOf for the rest, samples it at
 * even steps and returns a Motion that faces where it goes. The ground courses share the shape of
 * circuit(): trackOf draws it in place, while ringOf lifts it by footDrop and fittedFor lets the
 * feet hang down again, so these must change together. standOf and seatsOnStand both work from
 * standTop, and match when given the same number of seats.
 */
#include "games/tap/popping/Courses.h"

#include "games/fair/Fairground.h"
#include "kit/Layout.h"
#include "kit/PathOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace content::popping {

namespace {

using namespace sketch;

constexpr double reach = 360;
constexpr int framesPerKey = 4;
// How far the track lies below the origin of whatever is on it.
constexpr double footDrop = 40;
// Its x is the middle of circuit(), -340 + 590 / 2 = -45. The stand's foot comes to -62 + 130 =
// 68, close to the far edge of the rail bed at 112 - 84 / 2 = 70.
constexpr Point standTop{-45, -62};
constexpr double standHeight = 130;
constexpr double seatWidth = 150;

struct Way {
    // How far something at the way's top speed would get in one lap.
    double length;
    // By the fraction of the lap.
    std::function<Point(double)> placeAt;
};

// It keeps to the left, so that nobody passes under the Next button.
Path circuit()
{
    return roundedRect({-340, 112, 590, 186}, 93);
}

// Two in one lane keep their distance, as they swing together.
Way laneOf(int traveller, int count)
{
    struct Lane {
        double y;
        double reach;
        double startAngle;
    };
    // The lowest one stops short of the Next button.
    constexpr std::array<Lane, 3> lanes{{{-180, reach, 30}, {-4, reach, 200}, {172, reach - 80, 140}}};
    constexpr int laneCount = lanes.size();
    constexpr double halfGap = 135;

    const auto lane = lanes[traveller % laneCount];
    // With a count of 5, traveller 1 shares its lane with traveller 4, as 1 + 3 < 5, while
    // traveller 2 has one to itself. A lane has room for two, so this suits a count of up to 6.
    const bool isShared = traveller % laneCount + laneCount < count;
    const double middle = !isShared ? 0 : traveller < laneCount ? halfGap : -halfGap;
    // Taking off the shift keeps a pair inside the lane: 360 - 135 = 225, so one ranges from -90
    // to 360 and the other from -360 to 90.
    const double swing = lane.reach - std::abs(middle);
    // A sine swing is fastest in its middle, at 2 pi times its size per lap. The bob makes three
    // whole waves a lap, so that the loop closes.
    return {2 * std::numbers::pi * swing, [=](double progress) {
                const double angle = 360 * progress + lane.startAngle;
                return Point{middle + polar(swing, angle).y, lane.y + polar(12, angle * 3 + middle).y};
            }};
}

// All go at one speed, evenly spaced.
Way ringOf(Course course, int traveller, int count)
{
    const auto ring = course == Course::Air ? ellipse(airCentre, {2 * reach, 300}) : circuit().moved({0, -footDrop});
    const double start = (traveller + 0.25) / count;
    const double waves = course == Course::Air ? 14 : 0;
    // Nine whole waves bring the end back to the start. They depend on progress alone, so those in
    // the air rise and fall together.
    return {length(ring), [=](double progress) {
                return pointAlong(ring, std::fmod(start + progress, 1)) + Point{0, polar(waves, 360 * 9 * progress).y};
            }};
}

Art rails(const Path& way)
{
    constexpr int sleepers = 42;
    auto art = line(way, rgb(0xeadfc8), 84);
    for (int index = 0; index < sleepers; ++index) {
        const double along = static_cast<double>(index) / sleepers;
        const auto across = polar(28, headingAlong(way, along) + 90);
        art += line(segment(pointAlong(way, along) - across, pointAlong(way, along) + across), palette::wood, 12);
    }
    return art + line(grow(way, 16), rgb(0x7d7794), 7) + line(grow(way, -16), rgb(0x7d7794), 7);
}

// These two have their origin in the middle of the deck.

Art grandstand(double half, Color color)
{
    constexpr double roof = -196;
    return box({-half + 10, roof, 2 * half - 20, -roof}, color.lighter(0.85))
        + mirrored(fair::candyPole(half - 14, roof, 0, color))
        + box({-half, 0, 2 * half, standHeight}, color.lighter(0.6), 10)
        + fair::awning({-half - 26, roof - 62, 2 * half + 52, 58}, color, 0.8);
}

Art lookout(double half, Color color)
{
    constexpr double mast = 200;
    const auto timber = palette::wood.lighter(0.15);
    const auto post = box({half - 30, -mast, 20, mast + standHeight}, timber, 8)
        + line(segment({half - 22, 84}, {half - 100, 8}), timber, 14) + fair::pennant({half - 20, -mast}, color);
    return box({-half + 20, -84, 2 * half - 40, 14}, timber) + box({-half + 20, -46, 2 * half - 40, 14}, timber)
        + mirrored(post);
}

Art bunting(double half)
{
    Art flags;
    for (int index = 0; const auto place : row(static_cast<int>(half / 26), {}, 50))
        flags += fill(polygon({{-22, 0}, {22, 0}, {0, 40}}).moved(place), palette::rainbow[index++ % 6].lighter(0.2));
    return flags;
}

}

bool isAloft(Course course)
{
    return course == Course::Lanes || course == Course::Air;
}

Art fittedFor(Course course, const Art& art, double height)
{
    const auto fitted = art.fitted({height * 1.3, height});
    // The feet come to 56 below the origin, 16 nearer to the viewer than the middle line of the
    // track.
    return isAloft(course) ? fitted : fitted.standingOn({0, footDrop + 16});
}

Motion lapOf(Course course, int traveller, int count, double pace)
{
    const auto way = course == Course::Lanes ? laneOf(traveller, count) : ringOf(course, traveller, count);
    // Rounded down to whole keys, so 339 frames become 336 and the lap runs slightly above pace. A
    // lap must last at least framesPerKey frames, since placeAt divides by this.
    const int frames = framesPerKey * static_cast<int>(way.length / pace * framesPerSecond / framesPerKey);
    const auto placeAt = [&](int frame) { return way.placeAt(static_cast<double>(frame) / frames); };
    const auto facingAfter = [&](int frame) { return placeAt(frame + framesPerKey).x < placeAt(frame).x ? -1.0 : 1.0; };

    Motion lap({.at = placeAt(0), .scaleX = facingAfter(0)});
    for (int frame = 0; frame < frames; frame += framesPerKey) {
        const double facing = facingAfter(frame);
        // It turns within one frame, so that it is never too thin to tap.
        const int turning = facing == lap.keys().back().pose.scaleX ? 0 : 1;
        if (turning)
            lap.to(turning, {.at = placeAt(frame + turning), .scaleX = facing}, Ease::Linear);
        // The frame spent on turning comes off the step, 1 + 3 in place of 0 + 4, which keeps the
        // keys in time with the way.
        lap.to(framesPerKey - turning, {.at = placeAt(frame + framesPerKey), .scaleX = facing}, Ease::Linear);
    }
    return lap;
}

Art trackOf(Course course)
{
    const auto way = circuit();
    switch (course) {
    case Course::Trail:
        return line(way, palette::wood.withAlpha(0.3), 84)
            + line(dashed(way, 1, 46), palette::brown.withAlpha(0.2), 10);
    case Course::Road:
        return line(way, rgb(0xece9f2), 106) + line(way, rgb(0xa9a6bb), 90)
            + line(dashed(way, 34, 34), palette::white.withAlpha(0.7), 6);
    case Course::Rails:
        return rails(way);
    // Lanes, Air and Pond draw no track of their own.
    default:
        return {};
    }
}

Art standOf(Course course, int seats, Color color)
{
    const double half = seats * seatWidth / 2 + 40;
    const auto frame
        = course == Course::Road || course == Course::Rails ? grandstand(half, color) : lookout(half, color);
    const auto deck = bunting(half).moved({0, 12}) + box({-half - 10, -8, 2 * half + 20, 22}, palette::wood, 10);
    return (frame + deck).moved(standTop);
}

std::vector<Point> seatsOnStand(int count)
{
    return row(count, standTop - Point{0, 4}, seatWidth);
}

}
