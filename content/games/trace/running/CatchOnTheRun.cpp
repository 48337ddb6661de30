/*
 * Assembles a run from an Outing: two background strips, two strips of things to tap, the player
 * and a big balloon. A tappable thing is a clip that shows itself on frame 1 and, once played,
 * bursts and lets its prize float up, all made by vanishing. Letters in stripItems choose the
 * things, and one running number gives them their names, heights and idle variants. makeGame and
 * makeEndlessGame share runOf and differ in the outing they take and in the progress bar.
 */
#include "games/StockSound.h"
#include "games/trace/running/Outings.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "shared/Hands.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// Treats, balloons and lightning bolts float past a runner, and the child taps them.

namespace content {

using namespace sketch;

namespace {

constexpr double itemSpacing = 290;
// Generous, since an item moves on between the press and the release.
constexpr double itemPad = 190;
// Seven heights for strips of eight, so the second strip doesn't repeat the first: thing 0 floats
// at 350, but thing 8, the first of the second strip, at 240.
constexpr std::array itemHeights{350, 240, 440, 280, 400, 220, 460};
// What the two strips carry: t is a treat, b a balloon and p a power-up.
constexpr std::array<std::string_view, 2> stripItems{"tttbttpt", "ttbttptb"};
constexpr int happyFrames = 58;

// The app rests a used clip on the frame before its last, so both are empty.
Clip vanishing(Symbol whole, const Art& prize, double burstRadius)
{
    constexpr int frames = 14;
    Clip clip;
    clip.add(std::move(whole)).on(1);
    clip.add(starBurst(burstRadius, frames)).during(2, frames).untouchable();
    // Two moves of six frames from frame 2 end on 14, where the prize has just faded out.
    clip.add(prize)
        .during(2, frames)
        .play(Motion().to(6, {.at = {0, -50}}, Ease::Out).to(6, {.at = {0, -70}, .alpha = 0}), 2)
        .untouchable();
    // With 14 frames of burst the clip lasts 16, so 15 and 16 are the empty ones.
    return clip.lasts(frames + 2).stopAt(1);
}

Clip item(const Art& look, const Art& prize, int variant)
{
    return vanishing(idling(padded(look, itemPad), variant), prize, 105).solid();
}

Clip treat(const Outing& outing, int variant)
{
    const auto thing = picture(outing.treat, 88);
    // The prize is the treat alone, so the bubble around it seems to pop.
    return item(disc({}, 68, palette::white.withAlpha(0.75)) + soapBubble(68) + thing, thing, variant);
}

Clip powerUp(int variant)
{
    const auto bolt = withRim(picture("lightning", 76), 5);
    return item(withRim(fill(star(70, 10, 0.8, 6), palette::violet), 6) + bolt, bolt, variant);
}

// Numbers run on from firstNumber, which must be the count of things in earlier strips, or names
// would repeat. Names count from one: the second strip starts with hit_object9.
Clip itemStrip(const Outing& outing, std::string_view items, int firstNumber)
{
    Clip strip = emptyStrip(itemSpacing * static_cast<double>(items.size()));
    for (int index = 0; index < std::ssize(items); ++index) {
        const int number = firstNumber + index;
        // The half puts a thing in the middle of its stretch, at 145, 435 and so on, so the
        // spacing also holds where one strip follows another. Eight things fill 2320.
        const Point place{itemSpacing * (index + 0.5), itemHeights[number % itemHeights.size()]};
        const auto add = [&](const char* kind, const Clip& clip) {
            strip.add(fmt::format("{}{}", kind, number + 1), clip).at(place);
        };
        if (items[index] == 'b') {
            // The empty prize means that a balloon leaves nothing behind but the burst.
            add("Balloon", item(balloon(outing.shirt, 100).centred(), {}, number));
        } else if (items[index] == 'p') {
            add("Power", powerUp(number));
        } else {
            // Any letter but b and p ends up here. The very first thing has to be a treat, or the
            // hand below would not be added. It lies on frame 1 alone, so it goes as soon as the
            // treat bursts.
            Clip clip = treat(outing, number);
            // The app hides its own hand in this game.
            if (number == 0)
                clip.add(tapHand()).on(1).at(14, 26).untouchable();
            add("hit_object", clip);
        }
    }
    return strip;
}

Clip bigBalloon(const Outing& outing)
{
    constexpr double width = 260;
    const auto look = balloon(outing.shirt, width) + withRim(picture(outing.treat, 120), 6).moved({0, -10});
    // Swells for 8 frames, hovers slowly upwards for 60 and shoots off the top in 28, so there are
    // 96 frames in which to tap it.
    const auto flight = Motion({.at = {0, 60}, .scale = 0.2})
                            .to(8, {.at = {0, 40}}, Ease::Back)
                            .to(60, {.at = {0, -60}}, Ease::Linear)
                            .to(28, {.at = {0, -720}}, Ease::In);
    Clip clip;
    clip.add(fill(rect(Size{width, stageHeight}), palette::clear)).untouchable();
    clip.add("BurstAnimation", vanishing(look, picture(outing.treat, 160), 280)).play(flight).untouchable();
    // The invisible oval flies the same flight as the balloon, so the two stay together. The
    // balloon itself is untouchable and leaves the taps to the oval, which is somewhat larger.
    clip.add("baloonTap", oval({}, {width + 20, width * 1.3}, palette::clear)).play(flight);
    return clip;
}

// A trophy brimming with treats springs up, and more of them fly out of it.
Clip prize(const Outing& outing)
{
    const auto treat = withRim(picture(outing.treat, 96), 4);
    // Added before the trophy, so that its rim hides the lower part of the heap.
    const auto heap
        = treat.turned(-20).moved({-62, -290}) + treat.turned(20).moved({62, -290}) + treat.moved({0, -320});
    Clip clip;
    clip.add(burst(480, {treat, plumpStar(30)}, 16, 28)).from(8).at(0, -280);
    clip.add(groundShadow(260) + heap + withRim(picture("trophy", 280).standingOn({}), 6)).play(motion::popIn());
    clip.add(twinkling({380, 380}, 8)).at(0, -190);
    return clip.stopAtEnd();
}

Clip player(const Outing& outing)
{
    const auto runner = outing.runner();
    Clip happy;
    happy.add(runner.rejoicing());
    happy.add(twinkling({260, 300})).at(0, -190);
    // The trophy belongs to the happy clip, so it springs up to the runner's right only when the
    // player reaches frame 3.
    happy.add(prize(outing)).at(460, 0);

    const Point feet{0, Runner::box.height / 2 + 4};
    Clip clip;
    clip.add("walk", runner.running()).on(1).at(feet);
    clip.add("boost", runner.dashing()).on(2).at(feet);
    clip.add("happy", happy.lasts(happyFrames)).on(3).at(feet);
    return clip.stopAt(1);
}

// Without a bar to fill, the run goes on until the child leaves.
Game runOf(const Outing& outing, Random& random)
{
    auto game = outing.game("PlatformGame", "catch_on_the_run");
    game.sounds.wrong = stockSound("whoosh");
    game.sounds.final = stockSound("balloon_pop");

    for (const auto* name : {"bg_1", "bg_2"})
        game.root.add(name, outing.landscape.strip(Landscape::wideStrip, random)).untouchable();
    game.root.add("object_1", itemStrip(outing, stripItems[0], 0));
    // The first strip's length is the first number here, so editing its letters keeps the names of
    // the second in sequence.
    game.root.add("object_2", itemStrip(outing, stripItems[1], static_cast<int>(stripItems[0].size())));
    // The player lies in front of the things to catch and would take their taps if it weren't
    // untouchable.
    game.root.add("Player", player(outing)).untouchable();
    game.root.add("bigBalloon", bigBalloon(outing));
    return game;
}

Game makeEndlessGame(Level& level)
{
    return runOf(outingOf(Share::Fourth, level), level.random);
}

Game makeGame(Level& level)
{
    constexpr int barFramesPerTreat = 6;
    const auto& outing = outingOf(Share::Third, level);
    auto game = runOf(outing, level.random);
    // Six frames for a treat and two to spare: a ramp value of 7 gives a bar of 44 frames, and 14
    // gives 86.
    const int barFrames = level.ramp(7, 14) * barFramesPerTreat + 2;
    game.root.add("cmpBar", progressBar({-240, -24, 480, 48}, outing.treat, barFrames)).untouchable();
    return game;
}

}

Recipe catchOnTheRun()
{
    return {"catch", makeGame};
}

Recipe endlessRun()
{
    return {"endless_run", makeEndlessGame};
}

}
