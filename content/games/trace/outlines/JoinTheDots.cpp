#include "games/Game.h"
#include "games/cast/Puppy.h"
#include "games/trace/outlines/Audience.h"
#include "games/trace/outlines/DottedOutline.h"
#include "games/trace/outlines/Figure.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <fmt/core.h>

// A pale picture waits in its home. From dot to dot a coloured line runs round it, and then it comes alive.

namespace content {

namespace {

struct Subject {
    const char* name;
    Backdrop home;
    // The way in which it sets off for a lap round the stage, if it does.
    std::optional<Point> heading = {};
};

using enum Backdrop;

constexpr Point leftwards{-1200, 0};

constexpr Subject subjects[]{
    {"beach-ball", Beach},
    {"apple", Garden},
    {"moon", Space},
    {"fish", Sea, leftwards},
    {"pear", Kitchen},
    {"turtle", Beach},
    {"hot-air-balloon", Sky, Point{0, -760}},
    {"toadstool", Forest},
    {"snowman", Snow},
    {"chick", Farm},
    {"car", Town, leftwards},
    {"cupcake", Party},
    {"snail", Garden},
    {"owl", Night},
    {"duck", Pond, leftwards},
    {"whale", Sea},
    {"teapot", Kitchen},
    {"parrot", Jungle},
    {"rocket", Space, Point{800, -800}},
    {"hedgehog", Forest},
    {"hippo", Savanna},
    {"penguin", Snow},
    {"dolphin", Sea, leftwards},
    {"butterfly", Meadow},
    {"rabbit", Garden},
    {"dinosaur", Jungle},
};

constexpr double crayonWidth = 16;

Art crayonLine(const Path& curve, int number)
{
    return line(curve, palette::white, crayonWidth + 8) + line(curve, dotColor(number), crayonWidth);
}

// It is complete on its last frame but one.
Clip growingLine(const Path& curve, int number)
{
    const int frames = std::clamp(static_cast<int>(length(curve) / 36), 5, 14);
    Clip clip;
    for (int frame = 1; frame < frames; ++frame) {
        const double drawn = static_cast<double>(frame) / frames;
        clip.add(crayonLine(stretch(curve, 0, drawn), number) + plumpStar(22).moved(pointAlong(curve, drawn)))
            .on(frame);
    }
    clip.add(crayonLine(curve, number)).during(frames, frames + 1);
    return clip;
}

// The picture as it waits to be joined round, and the page on which it comes alive, which hides the pale picture.
struct Sketch {
    Art placed;
    Path outline;
    Art page;
    Art pale;
};

Sketch sketchOf(const Art& drawing, Backdrop home)
{
    Sketch sketch{.placed = drawing.moved(figureCentre)};
    sketch.outline = outerOutline(sketch.placed, 18);
    const auto paper = isDark(home) ? rgb(0x6f62b8) : palette::white;
    const auto guide = isDark(home) ? palette::white : palette::ink.lighter(0.35);
    const auto faded = isDark(home) ? inShadesOf(sketch.placed, paper.darker(0.25), paper.lighter(0.4))
                                    : tinted(sketch.placed, paper, 0.62);
    const auto sheet = fill(grow(sketch.outline, 16), paper);
    const auto dashes = line(dashed(sketch.outline, 12, 16), guide, 6);
    sketch.page = sheet + dashes;
    sketch.pale = sheet + faded + dashes;
    return sketch;
}

// It leaves the stage, and comes back from the other side.
Clip lapOfHonour(const Art& drawing, Backdrop home, const Art& page, Point heading)
{
    const auto lap = Motion()
                         .wait(10)
                         .to(6, {.at = heading * -0.04})
                         .to(18, {.at = heading}, Ease::In)
                         .to(1, {.at = -heading}, Ease::Hold)
                         .to(20, {}, Ease::Out);
    Clip clip;
    clip.add(page).during(1, lap.frames());
    clip.add(withRim(drawing, 9)).during(1, lap.frames()).at(figureCentre).play(lap);
    clip.add(comingAlive(drawing, home, page)).from(lap.frames() + 1);
    return clip.label(1, "playAfter").stopAtEnd();
}

// The finish hides every segment, so the pale picture and the one who watches it stay outside them, and the finale
// lies on top of both.
Game gameOf(const Sketch& sketch, const Clip& finale, Backdrop home, int dots, const Audience& audience)
{
    const auto [places, curves] = dotted(sketch.outline, dots);

    Scene scene;
    Clip waiting;
    waiting.add(audience.waiting());
    waiting.add(sketch.pale);
    scene.add(waiting).untouchable();
    // The closing curve is there from the start.
    Clip closing;
    closing.add(crayonLine(curves.back(), dots));
    scene.add(fmt::format("tar{}", dots), closing.lasts(2).solid());
    Art tile = withRim(sketch.placed, 14);
    for (int number = 1; number < dots; ++number) {
        scene.add(fmt::format("tar{}", number), growingLine(curves[number - 1], number)).hidden();
        tile += crayonLine(curves[number - 1], number);
    }
    scene.add("done", audience.smiling(finale)).untouchable();
    addDots(scene, places);
    if (isDark(home))
        scene.label(1, "white");

    Game game{
        .className = "JoinTheDots_Act",
        .n = dots,
        .instruction = "join_the_dots",
        .backdrop = home,
        .hand = Hand::Drag,
        // It follows every stroke, good ones too, so it must not sound like a mistake.
        .sounds = {.wrong = "CommonSounds/Tracing/lift.mp3"},
        .tile = dottedTile(tile, places),
    };
    game.setScene(scene);
    return game;
}

Game makeGame(Level& level)
{
    const auto subject = level.cycle(subjects);
    const auto drawing = picture(subject.name, dottedSide);
    const auto sketch = sketchOf(drawing, subject.home);
    const auto finale = subject.heading ? lapOfHonour(drawing, subject.home, sketch.page, *subject.heading)
                                        : comingAlive(drawing, subject.home, sketch.page);
    auto game = gameOf(sketch, finale, subject.home, level.ramp(4, 10), Audience(subject.home, level.index));
    game.cast = {subject.name};
    return game;
}

Game makePuppyGame(Level&)
{
    const auto drawing = puppy().art(Mood::Happy);
    const auto fit = Transform::fit(drawing.bounds(), Rect::around({}, {dottedSide, dottedSide}));
    const auto sketch = sketchOf(drawing.transformed(fit), Garden);
    Clip finale;
    finale.add(sketch.page);
    finale.add(shower()).from(2);
    finale.add(puppy().joyful()).from(2).at(figureCentre + fit.apply(Point{})).scaled(fit.magnification());

    auto game = gameOf(sketch, finale.stopAtEnd(), Garden, 8, Audience(Garden, 0));
    game.name = "Petcare_game14_connect the dots";
    game.cast = {"puppy"};
    game.sounds.others = {"CommonSounds/Brushing&Cleaning/Short Cute Puppy Bark- Edited.mp3"};
    return game;
}

}

Recipe joinTheDots()
{
    return {"join_the_dots", makeGame};
}

Recipe joinThePuppysDots()
{
    return {"puppy_dots", makePuppyGame};
}

}
