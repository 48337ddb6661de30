/*
 * Builds levels in which a vegetable is pulled out of the ground. plantOf draws it whole, with
 * leaves, root and face, and bedOf paints the soil behind it with a dark hollow of the same
 * outline, so the root is visible from the start and leaves its hole when it rises. Each tap plays
 * one tug, and the tugs join end to end until the plant is wholeRise up. From there a second copy
 * of the drawing tumbles into the basket, between its back and its front.
 */
#include "games/cast/Pets.h"
#include "games/tap/opening/Opening.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <cmath>

// A vegetable, seen through the side of its bed, comes further out at each tap and at last drops into a basket.

namespace content {

namespace {

using namespace sketch;

struct Crop {
    const char* name;
    // Hangs down from the origin.
    const char* outline;
    Color top;
    Color tip;
    const char* helper;
    const char* call;
};

constexpr auto tapering = "M0 -14 C50 -14 70 6 66 44 C60 110 24 200 8 226 Q0 236 -8 226 C-24 200 -60 110 -66 44 "
                          "C-70 6 -50 -14 0 -14 z";
constexpr auto globe
    = "M0 -14 C70 -14 98 30 98 72 C98 130 34 158 12 176 Q2 226 -4 214 L-12 176 C-34 158 -98 130 -98 72 "
      "C-98 30 -70 -14 0 -14 z";
constexpr auto bulb = "M-16 -18 H16 C24 20 100 40 100 108 C100 160 50 182 0 182 C-50 182 -100 160 -100 108 "
                      "C-100 40 -24 20 -16 -18 z";
constexpr auto lumpy
    = "M0 -12 C56 -14 78 30 76 74 C74 110 90 130 72 166 C54 204 -40 208 -66 170 C-88 136 -72 110 -76 70 "
      "C-78 24 -50 -10 0 -12 z";

constexpr std::array<Crop, 7> crops{{
    {"carrot", tapering, palette::orange, rgb(0xff7a24), "rabbit", "giggle"},
    {"radish", globe, palette::coral, rgb(0xffd9de), "mouse", "mouse"},
    {"potato", lumpy, rgb(0xf0c27e), rgb(0xe0a960), "pig", "pig"},
    {"turnip", globe, rgb(0xb88af0), palette::white, "sheep", "sheep"},
    {"onion", bulb, rgb(0xffd070), rgb(0xf5a94a), "dog", "dog"},
    {"beetroot", globe, rgb(0xe04a8c), rgb(0xb8307a), "cow", "cow"},
    {"parsnip", tapering, palette::cream, rgb(0xf7e2ae), "cat", "cat"},
}};

// Where the ground begins on the stage. makeGame puts the foot of the opening here, and bedOf
// subtracts it so that the soil reaches the bottom edge; both must use the same value.
constexpr double soilLine = 96;
constexpr Color soil = rgb(0x94613f);
constexpr Point basketFoot{300, 8};

Art plantOf(const Crop& crop)
{
    const auto leaf = [](Color color) {
        return shape("M0 0 C-12 -50 -48 -90 -34 -136 Q-22 -172 0 -180 Q22 -172 34 -136 C48 -90 12 -50 0 0 z", color)
            + stroke("M0 -6 V-140", color.lighter(0.3), 6);
    };
    const auto dark = leaf(rgb(0x23964f));
    const auto cheek = disc({25, 56}, 8, palette::ink) + oval({41, 76}, {20, 13}, palette::red.withAlpha(0.3));
    // The root is added after the leaves and covers the point where they meet; the face goes on
    // top of it.
    return mirrored(dark.scaled(0.88).turned(36)) + leaf(rgb(0x2fb05c))
        + shape(crop.outline, linearGradient({0, 50}, crop.top, {0, 180}, crop.tip)) + mirrored(cheek)
        + stroke("M-15 76 q15 18 30 0", palette::ink, 6);
}

Art bedOf(const Crop& crop, Random& random)
{
    constexpr double half = widestStage / 2;
    auto bed = box({-half, 0, widestStage, stageHeight / 2 - soilLine}, soil);
    for (int stone = 0; stone < 46; ++stone) {
        const Point place{-half + 24 + stone * 37, random.real(50, 240)};
        bed += oval(place, Size{26, 16} * random.real(0.5, 1.3), stone % 2 ? soil.lighter(0.16) : soil.darker(0.14));
    }
    // Mounds hide the straight upper edge of the soil. There are 34 gaps between 35 of them, so
    // the first and the last end exactly at the edges of the widest stage.
    bed += repeated(oval({-half + 32, 4}, {64, 34}, soil.lighter(0.12)), 35, {(widestStage - 64) / 34, 0});
    for (double x : {-740, -570, 570, 740})
        bed += plantOf(crop).scaled(0.5).moved({x, 0});
    // The hollow is the crop's own outline, 6 lower and darker than the soil.
    return bed + picture("worm", 90).moved({-250, 160}) + shape(crop.outline, soil.darker(0.35)).moved({0, 6});
}

// It strains, slips back a little, and ends that much higher.
Motion tug(double from, double to, int frames)
{
    // A long step has three strains, which take 39 frames, and a short one has a single strain of
    // 13. Going from 0 to 65 in three, the plant settles at about 21.7, 43.3 and 65, and each time
    // first jerks 18 higher.
    const int strains = frames > 20 ? 3 : 1;
    Motion motion({.at = {0, -from}});
    for (int strain = 1; strain <= strains; ++strain) {
        const double height = std::lerp(from, to, 1.0 * strain / strains);
        motion.to(4, {.at = {0, -height - 18}, .scaleY = 1.06, .turn = -7})
            .to(4, {.at = {0, -height - 10}, .turn = 7})
            .to(5, {.at = {0, -height}});
    }
    return motion.lasting(frames);
}

Game makeGame(Level& level)
{
    constexpr double wholeRise = 130;
    constexpr int flight = 22;
    const auto crop = level.cycle(crops);
    // Tests the level and not the crop, so the special timing and name belong to the first level
    // alone.
    const bool isCarrot = level.index == 0;
    const auto rests = isCarrot ? Rests{1, 100} : Rests{};
    const int steps = level.ramp(2, 4);
    const auto plant = plantOf(crop);
    const auto hamper = basket({250, 150}).moved(basketFoot - Point{0, 75});
    const Point helperFoot{-290, 0};

    Clip inner;
    const int burstFrame = rests.label(inner, steps);
    const int landed = burstFrame + flight;
    auto& watching = Onlooker::ofPet(crop.helper, 0.66).at(helperFoot).onNarrowestStage().addTo(inner, burstFrame + 1);
    // The back of the basket is added before the plant and the front after it, so that the
    // vegetable drops inside.
    inner.add(hamper.back);
    auto& rooted = inner.add(looping(plant, motion::wiggle(3, 16).delayed(30))).during(1, burstFrame);
    for (int step = 0; step < steps; ++step) {
        const int start = rests.before(step);
        // Each tug starts at the height where the one before ended, or the plant would jump. With
        // four steps the heights are 0, 32.5, 65, 97.5 and 130.
        rooted.play(tug(wholeRise * step / steps, wholeRise * (step + 1) / steps, rests.stepLength()), start);
        watching.play(motion::bounce(36, 12), start);
        inner.add(burst(170, {disc({}, 12, soil.darker()), disc({}, 8, soil.lighter())}))
            .during(start + 1, start + rests.stepLength());
    }
    // Takes over on the frame after the rooted plant leaves, at the height the last tug reached,
    // so the change does not show. The turn of 368 is a full somersault and a lean of 8.
    inner.add(plant)
        .from(burstFrame + 1)
        .at(0, -wholeRise)
        .play(tumble({.at = {basketFoot.x, -70}, .scale = 0.85, .turn = 368}, 110, flight), burstFrame);
    inner.add(hamper.front);
    // Confetti and twinkles wait for the end of the flight, 22 frames after the burst.
    inner.add(confetti(240)).from(landed).at(hamper.mouth);
    inner.add(twinkling({260, 260})).from(landed).at(hamper.mouth - Point{0, 70});

    Game game{
        .className = "GiftBox",
        .name = isCarrot ? "Tapping_CarrotDropping_Game1" : "",
        .instruction = "pull_vegetable",
        .backdrop = level.index % 2 ? Backdrop::Garden : Backdrop::Farm,
        .sounds = {stockSound("boing"), stockSound("plop"), stockSound(crop.call)},
        .tile = pet(crop.helper).art(Mood::Happy).scaled(0.7).moved({-225, 210}) + plant.turned(14),
        .cast = {crop.name, crop.helper},
    };
    setOpening(game,
        {.inner = inner,
            .foot = {0, soilLine},
            .touchBox = {-150, -250, 300, 490},
            .behind = bedOf(crop, level.random)});
    return game;
}

}

Recipe harvest()
{
    return {"harvest", makeGame};
}

}
