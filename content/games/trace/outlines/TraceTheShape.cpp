#include "games/Game.h"
#include "games/trace/outlines/Figure.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

// A wide road runs round a pale picture: plain shapes first, then things. Stars on it wait to be collected.

namespace content {

namespace {

constexpr double side = 414;
/// How far outside the picture the middle of the band runs, so that the band hides little of it.
constexpr double routeMargin = 28;
constexpr double bandWidth = 72;
/// A wavering finger is still on the band well beyond its edges.
constexpr double bandReach = 140;
constexpr double flagReach = 54;
/// Larger than the flag's, which may be planted right on top of a checkpoint.
constexpr double checkpointReach = 88;

using enum Backdrop;

struct Subject {
    std::string name;
    Art drawing;
    Backdrop home;
    Color band;
};

Art smilingFace()
{
    using namespace sketch;
    return mirrored(oval({52, -22}, {34, 46}, palette::ink) + disc({57, -32}, 7, palette::white)
               + oval({92, 26}, {46, 30}, palette::white.withAlpha(0.4)))
        + shape("M-42 22 h84 a42 46 0 0 1 -84 0 z", palette::ink)
        + shape("M-23 60 q23 -28 46 0 q-23 17 -46 0 z", palette::pink);
}

Subject smiling(std::string name, Path const& form, Color color, Backdrop home)
{
    auto const shape = form.fitted({side + 80, side});
    auto const inner = innerPoint(shape);
    // In a long shape the roomiest place may be anywhere along its middle.
    Point const middle{0, inner.point.y};
    auto const face = smilingFace().scaled(std::min(1.15, inner.clearance / 170)).moved(middle);
    return {std::move(name), fill(shape, color) + face, home, color == palette::sun ? palette::orange : color};
}

Subject thingAt(char const* name, Backdrop home, Color band)
{
    return {name, picture(name, side), home, band};
}

Subject subjectOf(Level const& level)
{
    using namespace palette;
    struct PlainShape {
        char const* name;
        Path form;
        Color color;
        Backdrop home;
    };
    PlainShape const shapes[]{
        {"circle", circle(200), coral, SkyDots},
        {"square", roundedRect({400, 400}, 30), sky, SunStripes},
        {"triangle", regularPolygon(3, 300, 44), orange, VioletDots},
        {"rectangle", roundedRect({600, 380}, 36), violet, LeafStripes},
        {"oval", ellipse({600, 400}), sun, SkyStripes},
        {"diamond", regularPolygon(4, 260, 36), sky, CoralDots},
        {"hexagon", regularPolygon(6, 260, 30), orange, SkyDots},
        {"heart", soften(heart(500), 16), coral, SunRays},
        {"star", star(280, 5, 0.58, 30), sun, Night},
    };
    struct Outlined {
        char const* name;
        Backdrop home;
        Color band;
    };
    constexpr Outlined things[]{
        {"cookie", Picnic, sky},
        {"raindrop", Meadow, violet},
        {"earth", Space, orange},
        {"lemon", Kitchen, sky},
        {"igloo", Snow, coral},
        {"pumpkin", Farm, violet},
        {"gift", Party, sky},
        {"watermelon", Beach, orange},
        {"frog", Pond, coral},
        {"house", Meadow, sky},
        {"bear", Forest, orange},
        {"cupcake", Fair, violet},
        {"bus", Town, coral},
        {"tropical-fish", Sea, violet},
        {"pig-face", Farm, sky},
        {"snowman", Snow, violet},
        {"lion", Savanna, coral},
        {"rubber-duck", Bathroom, orange},
        {"mouse-face", Playroom, violet},
        {"tractor", Farm, violet},
        {"teddy-bear", Bedroom, coral},
    };
    if (level.index < std::ssize(shapes)) {
        auto const& plain = shapes[level.index];
        return smiling(plain.name, plain.form, plain.color, plain.home);
    }
    auto const& outlined = things[(level.index - std::size(shapes)) % std::size(things)];
    return thingAt(outlined.name, outlined.home, outlined.band);
}

/// Without the nooks and spikes that are too narrow for a band.
Path routeRound(Art const& placed)
{
    return outerOutline(fill(grow(outerOutline(placed, 20), routeMargin), palette::ink), 34);
}

/// A dark road between coloured kerbs, on which the app's bright green trace glows.
Art band(Path const& route, Color kerb)
{
    constexpr double kerbWidth = 8;
    return line(route.moved({0, 6}), palette::ink.withAlpha(0.14), bandWidth + 12)
        + line(route, palette::white, bandWidth + 12) + line(route, kerb, bandWidth + 4)
        + line(route, rgb(0x4d4a6e), bandWidth + 4 - 2 * kerbWidth);
}

/// Where, up the left side of the route, the hand can move straight for longest and stay on the band.
double straightestStart(Path const& route, double span)
{
    double best = 0;
    double bestChord = 0;
    for (double from = 0.5; from + span < 1; from += 0.01) {
        auto const way = pointAlong(route, from + span) - pointAlong(route, from);
        double const chord = way.length();
        bool const climbs = -way.y > std::abs(way.x);
        if (climbs && chord > bestChord + 2) {
            best = from;
            bestChord = chord;
        }
    }
    return best;
}

/// A press on the flag starts nothing, so until it is planted it waits by the roadside, level with the start.
Point roadside(Path const& route, Point start)
{
    auto const road = grow(route, bandWidth / 2 + flagReach);
    while (contains(road, start))
        start.x -= 4;
    return start;
}

Art guide(Path const& route, double start)
{
    auto const pointer = fill(circle(30), palette::white) + arrow(38, palette::leaf);
    return line(dashed(route, 16, 20), palette::white.withAlpha(0.85), 6)
        + pointer.turned(headingAlong(route, start)).moved(pointAlong(route, start));
}

Clip checkpoint(int number)
{
    Clip clip;
    clip.add(fill(circle(checkpointReach), palette::clear));
    clip.add(idling(withRim(plumpStar(29), 4), number));
    return clip.solid();
}

Clip finishingFlag(Color color)
{
    using namespace sketch;
    constexpr double square = 17;
    Art cloth = box({-4 * square, 0, 4 * square, 3 * square}, palette::white);
    for (int row = 0; row < 3; ++row)
        cloth
            += repeated(box({(row % 2 - 4) * square, row * square, square, square}, palette::ink), 2, {2 * square, 0});
    auto const onItsPole
        = cloth.moved({0, -98}) + stroke("M0 0 v-100", color.darker(0.1), 8) + disc({0, -104}, 8, color);

    Clip clip;
    clip.add(fill(circle(flagReach), palette::clear) + disc({}, 28, palette::white) + disc({}, 21, color));
    clip.add(looping(withRim(onItsPole, 3), motion::sway(6))).untouchable();
    return clip.solid();
}

Game makeGame(Level& level)
{
    auto const subject = subjectOf(level);
    auto const placed = subject.drawing.moved(figureCentre);
    auto const route = routeRound(placed);
    double const handSpan = 190 / length(route);
    double const start = straightestStart(route, handSpan);
    int const checkpoints = level.ramp(4, 8);

    auto const sketch = fill(route, palette::white) + clipped(tinted(placed, palette::white, 0.22), route);
    Scene scene;
    // The middle of the picture is not part of the band.
    Clip path;
    path.add(sketch).untouchable();
    path.add(line(route, palette::clear, bandReach) + band(route, subject.band));
    scene.add("path", path.solid()).touchTarget();
    scene.add("outline", guide(route, start));
    for (int number = 1; number <= checkpoints; ++number) {
        auto const place = pointAlong(route, std::fmod(start + number / (checkpoints + 1.0), 1));
        scene.add(fmt::format("_chk{}", number), checkpoint(number)).at(place).hidden();
    }
    scene.add("startPoint", finishingFlag(subject.band)).at(roadside(route, pointAlong(route, start)));
    scene.add("real", comingAlive(subject.drawing.scaled(1.28))).at(figureCentre).hidden().untouchable();
    scene.hand(pointAlong(route, start), pointAlong(route, start + handSpan));

    Game game{
        .className = "TraceTheLine_Act",
        .n = checkpoints,
        .instruction = "trace_the_shape",
        .backdrop = subject.home,
        .hand = Hand::Drag,
        .sounds = {.right = "CommonSounds/Tracing/drawing.mp3"},
        .tile = line(route, palette::white, 84) + line(dashed(route, 30, 44), subject.band.darker(0.1), 24) + placed,
        .cast = {subject.name},
    };
    game.setScene(scene);
    return game;
}

}

Recipe traceTheShape()
{
    return {"trace_the_shape", makeGame};
}

}
