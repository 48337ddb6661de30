#include "games/Game.h"
#include "games/cast/Pets.h"
#include "games/trace/Folk.h"
#include "games/trace/outlines/Audience.h"
#include "games/trace/outlines/Figure.h"
#include "games/trace/outlines/Tracks.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <cmath>
#include <fmt/core.h>

// A track runs round somebody who is asleep: plain shapes first, then things and animals. The child follows the
// traveller once round it, past the stars, and the sleeper wakes up and dances.

namespace content {

namespace {

constexpr double side = 384;
// How far outside the picture the middle of the track runs, so that it hides little of it.
constexpr double routeMargin = 42;
// A wavering finger is still on the track well beyond its edges.
constexpr double trackReach = 140;
constexpr double flagReach = 54;
// Larger than the flag's, which may be planted right on top of a checkpoint.
constexpr double checkpointReach = 88;

struct Sleeper {
    // Centred on the origin.
    Art asleep;
    std::function<Clip(Backdrop)> waking;
};

Sleeper folk(const Art& body)
{
    return {withFace(body, Mood::Blinking), [=](Backdrop home) {
                return comingAlive(withLimbs(body, Mood::Happy).fitted(Size{640, 560}), home);
            }};
}

Sleeper paleThing(const char* name)
{
    return {tinted(picture(name, side), palette::white, 0.4),
        [=](Backdrop home) { return comingAlive(picture(name, dottedSide), home); }};
}

// The track runs round its head. Awake, it draws back until all of it shows.
Sleeper animal(const char* species)
{
    const auto it = pet(species);
    const auto fit = Transform::fit(it.face().bounds(), Rect::around({}, {side + 60, side}));
    const auto waking = [=](Backdrop) {
        constexpr int settled = 16;
        const Pose near{.at = figureCentre + fit.apply(Point{}), .scale = fit.magnification()};
        const Pose far{.at = figureFeet, .scale = 1.1};
        Clip clip;
        clip.add(shower()).from(7);
        clip.add(groundShadow(380)).from(settled).at(figureFeet);
        clip.add(it.art(Mood::Happy)).during(2, settled).play(Motion(near).to(settled - 6, far), 6);
        clip.add(it.joyful()).from(settled + 1).at(far.at).scaled(far.scale);
        return clip.stopAtEnd();
    };
    return {it.face(Mood::Blinking).transformed(fit), waking};
}

Sleeper plainShape(const char* name)
{
    using namespace palette;
    const std::map<std::string_view, std::pair<Path, Color>> shapes{
        {"circle", {circle(200), coral}},
        {"square", {roundedRect({400, 400}, 30), sky}},
        {"triangle", {regularPolygon(3, 300, 44), orange}},
        {"rectangle", {roundedRect({600, 380}, 36), violet.lighter(0.15)}},
        {"oval", {ellipse({600, 420}), sun}},
        {"diamond", {regularPolygon(4, 260, 36), sky}},
        {"hexagon", {regularPolygon(6, 260, 30), orange}},
        {"heart", {soften(heart(500), 16), coral}},
        {"star", {star(280, 5, 0.58, 30), sun}},
    };
    const auto& [form, color] = shapes.at(name);
    return folk(plump(form.fitted({side + 60, side}), color));
}

Sleeper thingWithAFace(const char* name)
{
    return folk(picture(name, side));
}

struct Subject {
    const char* name;
    Backdrop home;
    Track (*track)();
    Sleeper (*sleeper)(const char* name);
};

using enum Backdrop;
using namespace track;

constexpr Subject subjects[]{
    {"circle", Meadow, road, plainShape},
    {"square", Playroom, railway, plainShape},
    {"triangle", Beach, river, plainShape},
    {"rectangle", Town, road, plainShape},
    {"oval", Garden, gardenPath, plainShape},
    {"diamond", Party, icing, plainShape},
    {"hexagon", Forest, river, plainShape},
    {"heart", Fair, railway, plainShape},
    {"star", Night, milkyWay, plainShape},
    {"orange", Kitchen, icing, thingWithAFace},
    {"raindrop", Sky, railway, thingWithAFace},
    {"earth", Space, milkyWay, paleThing},
    {"apple", Garden, gardenPath, thingWithAFace},
    {"igloo", Snow, railway, paleThing},
    {"pumpkin", Farm, road, thingWithAFace},
    {"gift", Party, railway, paleThing},
    {"watermelon", Beach, icing, paleThing},
    {"hippo", Savanna, river, animal},
    {"house", Meadow, road, paleThing},
    {"koala", Jungle, gardenPath, animal},
    {"cupcake", Fair, milkyWay, paleThing},
    {"bus", Town, road, paleThing},
    {"toy-boat", Pond, gardenPath, paleThing},
    {"tiger", Forest, river, animal},
    {"snowman", Snow, milkyWay, paleThing},
    {"elephant", Savanna, railway, animal},
    {"rubber-duck", Bathroom, river, paleThing},
    {"fox", Garden, icing, animal},
    {"tractor", Farm, gardenPath, paleThing},
    {"teddy-bear", Bedroom, milkyWay, paleThing},
};

// Without the nooks and spikes that are too narrow for a track.
Path routeRound(const Art& placed)
{
    return outerOutline(fill(grow(outerOutline(placed, 20), routeMargin), palette::ink), 34);
}

// Where, down the right side of the route, the hand can move straight for longest and stay on the track.
double straightestStart(const Path& route, double span)
{
    double best = 0;
    double bestChord = 0;
    for (double from = 0.05; from < 0.4; from += 0.01) {
        const auto way = pointAlong(route, from + span) - pointAlong(route, from);
        const bool descends = way.y > std::abs(way.x) / 2;
        if (descends && way.length() > bestChord + 2) {
            best = from;
            bestChord = way.length();
        }
    }
    return best;
}

// A press on the flag starts nothing, so until it is planted it stands on the ground beside the track.
Point trackside(const Path& route)
{
    const auto taken = grow(route, trackWidth / 2 + flagReach);
    Point place{0, groundLine + 70};
    while (contains(taken, place))
        place.x += 4;
    return place;
}

Clip checkpoint(int number)
{
    Clip clip;
    clip.add(fill(circle(checkpointReach), palette::clear));
    clip.add(idling(withRim(plumpStar(29), 4), number));
    return clip.solid();
}

Clip finishingFlag()
{
    using namespace sketch;
    constexpr Color color = palette::coral;
    constexpr double square = 17;
    Art cloth = box({-4 * square, 0, 4 * square, 3 * square}, palette::white);
    for (int row = 0; row < 3; ++row)
        cloth
            += repeated(box({(row % 2 - 4) * square, row * square, square, square}, palette::ink), 2, {2 * square, 0});
    const auto onItsPole
        = cloth.moved({0, -98}) + stroke("M0 0 v-100", color.darker(0.1), 8) + disc({0, -104}, 8, color);

    Clip clip;
    clip.add(fill(circle(flagReach), palette::clear) + disc({}, 28, palette::white) + disc({}, 21, color));
    clip.add(looping(withRim(onItsPole.flipped(), 3), motion::sway(6))).untouchable();
    return clip.solid();
}

Game makeGame(Level& level)
{
    const auto subject = level.cycle(subjects);
    const auto sleeper = subject.sleeper(subject.name);
    const auto track = subject.track();
    const Audience audience(subject.home, level.index);
    const auto placed = sleeper.asleep.moved(figureCentre);
    const auto route = routeRound(placed);
    const double handSpan = 190 / length(route);
    const double start = straightestStart(route, handSpan);
    const int checkpoints = level.ramp(4, 8);
    const auto figure = fill(route, palette::white) + clipped(placed, route);

    // The middle of the picture is not part of the track.
    Clip path;
    path.add(figure).untouchable();
    path.add(line(polygon(evenlySpaced(route, 160)), palette::clear, trackReach) + track.along(route));

    // The bare route is its lowest child, for whoever needs to follow it.
    Clip outline;
    outline.add(audience.waiting());
    outline.add(track.touring(route, start));

    Scene scene;
    scene.add("path", path.solid()).touchTarget();
    scene.add("outline", outline);
    for (int number = 1; number <= checkpoints; ++number) {
        const auto place = pointAlong(route, std::fmod(start + number / (checkpoints + 1.0), 1));
        scene.add(fmt::format("_chk{}", number), checkpoint(number)).at(place).hidden();
    }
    scene.add("startPoint", finishingFlag()).at(trackside(route));
    scene.add("real", audience.cheering(sleeper.waking(subject.home))).hidden().untouchable();
    scene.hand(pointAlong(route, start), pointAlong(route, start + handSpan));

    Game game{
        .className = "TraceTheLine_Act",
        .n = checkpoints,
        .instruction = "trace_the_shape",
        .backdrop = subject.home,
        .hand = Hand::Drag,
        .sounds = {.right = "CommonSounds/Tracing/drawing.mp3"},
        .tile = figure + line(route, track.bed, trackWidth) + line(dashed(route, 26, 50), palette::white, 16),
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
