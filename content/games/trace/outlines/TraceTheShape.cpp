#include "games/Game.h"
#include "games/trace/outlines/Figure.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

// A wide band runs round a pale picture: plain shapes first, then things. Stars on it wait to be collected.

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

Art band(Path const& route, Color color)
{
    return line(route.moved({0, 6}), palette::ink.withAlpha(0.14), bandWidth + 12)
        + line(route, palette::white, bandWidth + 12) + line(route, color, bandWidth);
}

/// Where, in the first third of the route, the hand can move straight for longest and stay on the band.
double straightestStart(Path const& route, double span)
{
    double best = 0;
    double bestChord = 0;
    for (double from = 0.02; from < 0.3; from += 0.02) {
        double const chord = distance(pointAlong(route, from), pointAlong(route, from + span));
        if (chord > bestChord + 2) {
            best = from;
            bestChord = chord;
        }
    }
    return best;
}

Art guide(Path const& route, double start, Color color)
{
    auto const pointer = fill(circle(30), palette::white) + arrow(38, color);
    return line(dashed(route, 16, 20), palette::white, 8)
        + pointer.turned(headingAlong(route, start)).moved(pointAlong(route, start));
}

Clip checkpoint(int number)
{
    Clip clip;
    clip.add(fill(circle(checkpointReach), palette::clear));
    clip.add(idling(withRim(plumpStar(29), 4), number));
    return clip.solid();
}

Clip flag()
{
    using namespace sketch;
    auto const cloth = shape("M0 -92 q20 -8 34 2 t34 2 v44 q-20 8 -34 -2 t-34 -2 z", palette::red)
        + plumpStar(13, palette::white).moved({33, -68});
    Clip clip;
    clip.add(fill(circle(flagReach), palette::clear) + disc({}, 30, palette::white) + disc({}, 23, palette::sun));
    clip.add(withRim(cloth + stroke("M0 0 v-96", palette::ink, 7), 3)).untouchable();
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

    auto const sketch = fill(route, palette::white) + clipped(tinted(placed, palette::white, 0.45), route);
    Scene scene;
    // The middle of the picture is not part of the band.
    Clip path;
    path.add(sketch).untouchable();
    path.add(line(route, palette::clear, bandReach) + band(route, subject.band));
    scene.add("path", path.solid()).touchTarget();
    scene.add("outline", guide(route, start, subject.band));
    for (int number = 1; number <= checkpoints; ++number) {
        auto const place = pointAlong(route, std::fmod(start + number / (checkpoints + 1.0), 1));
        scene.add(fmt::format("_chk{}", number), checkpoint(number)).at(place).hidden();
    }
    // A press on the flag starts nothing, so it waits beside the band until it is planted.
    scene.add("startPoint", flag()).at(-420, 290);
    scene.add("real", comingAlive(subject.drawing.scaled(1.15))).at(figureCentre).hidden().untouchable();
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
