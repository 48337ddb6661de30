/*
 * Builds a scene of two frames: the muddy cow with its five flies on the first, where it stops,
 * and the washed cow amid bubbles on the second. One loop makes both clips for a patch of mud, one
 * to tap and a hidden one in which the fly leaves. The pair shares a place and a number, which
 * names both and turns their mud alike, so that one can replace the other without a visible jump.
 */
#include "games/Game.h"
#include "games/StockSound.h"
#include "games/tap/Flight.h"
#include "games/tap/peekaboo/Peeking.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// Flies peek out of the mud on a cow. One that is tapped flies off, and bubbles wash its patch away.

namespace content {

namespace {

using namespace sketch;

// These are in the scene's units and fall on the trunk, which spans x -180 to 340 and y -180 to
// 170 once the cow is moved to `hooves`. Move the two together.
constexpr std::array<Point, 5> patches{{{-70, -70}, {90, -95}, {240, -60}, {10, 70}, {175, 75}}};
constexpr Point hooves{60, 290};

// It changes only the eyes and the mouth; the mud is drawn separately, patch by patch.
enum class Coat { Muddy, Clean };

// With the origin between its hooves.
Art cow(Coat coat)
{
    constexpr Color hide = rgb(0xfffdf8);
    constexpr Color patch = rgb(0x5b5068);
    constexpr Color pink = rgb(0xffb0bd);
    const auto leg = [&](double x, Color color) {
        return box({x, -190, 66, 190}, color, 20) + box({x, -40, 66, 40}, patch, 14);
    };
    const auto trunk = roundedRect({-240, -470, 520, 350}, 140);
    const auto spots = unite(ellipse({230, -440}, {220, 170}), ellipse({-60, -140}, {200, 130}));
    // Drawn from far to near: the two darker legs go beneath the pink oval, the near legs over it,
    // and the trunk covers the tops of all four.
    const auto body = stroke("M270 -360 q70 30 56 150", hide.darker(0.08), 16) + oval({324, -196}, {42, 64}, patch)
        + leg(-110, hide.darker(0.1)) + leg(110, hide.darker(0.1)) + oval({70, -122}, {120, 90}, pink) + leg(-190, hide)
        + leg(180, hide) + fill(trunk, hide) + fill(intersect(spots, trunk), patch);

    const auto eye = coat == Coat::Clean ? stroke("M28 -16 q16 -24 32 0", palette::ink, 8)
                                         : disc({44, -22}, 14, palette::ink) + disc({48, -27}, 5, palette::white);
    const auto sides = stroke("M50 -96 q26 -14 24 -48", palette::sun.lighter(0.4), 24)
        + oval({122, -62}, {92, 52}, patch) + oval({124, -60}, {54, 24}, pink);
    const auto head = mirrored(sides) + outlined(roundedRect({-98, -112, 196, 220}, 88), hide, hide.darker(0.1), 4)
        + oval({0, -100}, {84, 42}, patch) + oval({0, 66}, {216, 124}, pink)
        + mirrored(eye + oval({40, 46}, {20, 26}, pink.darker(0.3)))
        + stroke(coat == Coat::Clean ? "M-40 82 q40 40 80 0" : "M-26 96 q26 -8 52 0", palette::ink, 7);
    return body + head.moved({-300, -400});
}

// The turn makes one outline look different on every patch: numbers 1 to 5 give 75, 150, 225, 300
// and 375 degrees, the last of which equals 15.
Art mud(int variant)
{
    constexpr Color color = rgb(0xa8744a);
    const auto splat
        = blob({{-70, -10}, {-44, -52}, {6, -44}, {52, -54}, {70, 0}, {44, 26}, {36, 60}, {-6, 40}, {-50, 48}});
    return (fill(splat, color) + disc({-72, 44}, 9, color) + oval({-18, -18}, {34, 18}, color.lighter(0.2)))
        .turned(variant * 75);
}

Art fly()
{
    const auto wing = outlined(ellipse({74, 44}).turned(-35).moved({48, -32}), rgb(0xd9f2ff), palette::sky, 4);
    const auto eye = disc({18, -10}, 19, palette::white) + disc({15, -8}, 9, palette::ink);
    return withRim(mirrored(wing) + disc({0, 6}, 46, palette::violet) + mirrored(eye)
            + stroke("M-14 24 q14 14 28 0", palette::white, 5),
        4);
}

Clip shooed(int variant)
{
    // The giggle takes 3 * (2 + 2) + 1 = 13 frames, and the flight is timed to follow it. Odd
    // numbers fly off to the left and even ones to the right.
    const int leavesOn = giggling().frames();
    Clip clip;
    clip.add(mud(variant)).play(motion::popOut(16), 4);
    clip.add(burst(130, {soapBubble(30), soapBubble(18)}, 12, 26)).from(2);
    clip.add(fly())
        .play(giggling())
        .play(tumble({.at = {variant % 2 ? -420 : 420, -380}, .scale = 0.5, .alpha = 0}, -50, 22), leavesOn);
    return clip.label(clip.frames(), "stop");
}

Game makeGame(Level&)
{
    Scene scene;
    auto muddy = cow(Coat::Muddy).moved(hooves);
    scene.add(groundShadow(640)).at(hooves);
    scene.add(muddy).on(1);
    int number = 0;
    for (const auto place : patches) {
        Clip mole;
        // The mud takes the taps, so the target keeps its place and size while the fly shrinks to
        // almost nothing.
        mole.add(mud(++number)).touchTarget();
        mole.add(fly()).play(peek({.scale = 0.02, .alpha = 0}));
        scene.add(fmt::format("mole{}", number), mole.solid()).on(1).at(place);
        scene.add(fmt::format("whack{}", number), shooed(number)).on(1).at(place).hidden().untouchable();
        muddy += mud(number).moved(place);
    }

    Clip closing;
    // The same hooves as the muddy cow's keep the cow from jumping when the frame changes.
    closing.add(cow(Coat::Clean)).at(hooves).play(motion::bounce(30, 12).repeated(4));
    closing.add(burst(420, {soapBubble(44), soapBubble(26)}, 18, 34));
    closing.add(twinkling({720, 480}, 9));
    scene.add("finalMC", closing).on(2);
    scene.stopAt(1);

    Game game{
        .className = "WhackAMole_Act",
        .name = "Cleaning_game31_cow",
        .n = number,
        .instruction = "shoo_flies",
        .backdrop = Backdrop::Farm,
        .sounds = {.right = stockSound("giggle")},
        .tile = muddy + fly().scaled(1.6).moved({130, -220}),
        .cast = {"cow", "fly"},
    };
    game.setScene(scene);
    return game;
}

}

Recipe muddyCow()
{
    return {"muddy_cow", makeGame};
}

}
