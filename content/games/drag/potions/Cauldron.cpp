/*
 * Draws the pot, its liquid, the child beside it and the surprise, all about the middle of the
 * liquid's surface as origin. brewing joins them into one clip that rests on frame 1, where the
 * pot holds water; frame 2 shows the swirl and the spoon, and frame 3 plays ready. Depth comes
 * from the order of adding: the pot's back, then what is in it, then its front.
 */
#include "games/drag/potions/Cauldron.h"

#include "games/cast/Hats.h"
#include "games/cast/Wardrobe.h"
#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/Sketch.h"

namespace content {

namespace {

using namespace sketch;

constexpr Size surface = Pot::surface;
constexpr Color water = rgb(0xa9e1fb);
// Both the spoon's round and the swirl's turn are built on this count, so that they keep step.
constexpr int stirFrames = 24;
// The class sets the surprise on this frame of the finished potion, and ends the game 28 frames later.
constexpr int surpriseFrame = 55;
// 85 frames, two more than the 55 + 28 = 83 on which the game ends, so the clip does not run out
// first.
constexpr int readyFrames = surpriseFrame + 30;
// Turned from scene coordinates into those of the clip, whose origin lies at cauldronMouth: (-325,
// 166) - (10, -62) = (-335, 228).
constexpr Point scientistFeet = Point{-325, 166} - cauldronMouth;
constexpr double scientistScale = 0.7;

Clip bubbling(Color color, int count, double height)
{
    Clip clip;
    int index = 0;
    for (const auto place : row(count, {}, 230.0 / count)) {
        // The remainders scatter the bubbles without a random source, so a potion looks the same
        // each time. Bubbles 0, 1 and 2 rise for 16, 23 and 17 frames.
        const auto rise = Motion({.alpha = 0})
                              .to(3, {.at = {0, -10}})
                              .to(16 + index * 7 % 13, {.at = {0, -height}, .alpha = 0}, Ease::In);
        clip.add(looping(soapBubble(11 + index * 5 % 12, color), rise.delayed(index * 5 % 9)))
            .at(place + Point{0, index % 2 * 16 - 6});
        ++index;
    }
    return clip;
}

// It shows after the first ingredient.
Clip firstBrew(const Potion& potion)
{
    Clip clip;
    // Covers the water with the same oval that Pot::back uses; the front is drawn again too,
    // because a glass pot shows the liquid through its walls.
    clip.add(oval({0, 5}, surface, potion.brew));
    clip.add(potion.pot.front(potion.brew));
    clip.add(bubbling(potion.brew, 5, 90));
    return clip;
}

// An outline that asks for the spoon.
Clip spoonHint()
{
    const auto spoon = woodenSpoon().turned(24);
    const auto ghost = silhouette(spoon, palette::wood.withAlpha(0.6))
        + line(dashed(outerOutline(spoon), 12, 12), palette::ink.withAlpha(0.6), 4);
    return looping(ghost, motion::blink(0.35, 36));
}

// Round as seen from above; the caller flattens it.
Art spiral(Color brew)
{
    auto art = fill(circle(surface.width / 2), brew);
    for (int arm = 0; arm < 3; ++arm) {
        std::vector<Point> points;
        // Each arm goes from radius 14 to 14 + 8 * 14.5 = 130 while it turns by 256 degrees. With
        // half the line's width it reaches 138.5, which stays inside the disc of radius 150.
        for (int step = 0; step <= 8; ++step)
            points.push_back(polar(14 + step * 14.5, arm * 120 + step * 32));
        art += line(smoothCurve(points), std::array{palette::white, palette::sun.lighter(), brew.darker(0.2)}[arm], 17);
    }
    return art;
}

// Still on its first frame, and whirling from the second on.
Clip swirl(Color brew)
{
    Clip whirl;
    whirl.add(spiral(brew)).play(motion::spin(stirFrames), 2);
    // Frames 2 to 25 make one full turn of 24 frames, and the jump back to 2 leaves out the still
    // frame.
    whirl.stopAt(1).jump(stirFrames + 1, 2);
    return whirl;
}

// Squeezes a circle 300 wide to the 300 x 76 oval of the liquid and lays it at the same height.
// The spin runs inside the child, so the turning spiral keeps its flat outline.
Child& flattened(Child& child)
{
    return child.at(0, 5).scaled(1, surface.height / surface.width);
}

// The whole cauldron is its handle, since a finger that stirs does not keep to the spoon.
Clip stirringSpoon()
{
    const auto poseAt = [](int frame) {
        const auto round = polar(1, 360.0 * frame / stirFrames);
        return Pose{.at = {round.x * 88, round.y * 16}, .turn = round.x * 16};
    };
    Motion stir(poseAt(0));
    // Ends at pose 23, since pose 24 is a full 360 degrees and would show pose 0 twice in a row.
    for (int frame = 1; frame < stirFrames; ++frame)
        stir.to(1, poseAt(frame), Ease::Linear);

    Clip clip;
    // Invisible, but it gives the clip a touch area of 420 x 440 that stays put while the spoon
    // moves.
    clip.add(fill(rect({-210, -220, 420, 440}), palette::clear));
    // The spoon is cut off at y = 6 although its bowl reaches 44, so it seems dipped into the
    // liquid, with the pale oval as its ripple.
    clip.add(oval({0, 6}, {84, 22}, palette::white.withAlpha(0.6))
            + clipped(woodenSpoon(), rect({-100, -300, 200, 306})))
        .play(stir);
    return clip.solid();
}

// Says where to put the finger.
Clip halo()
{
    return looping(line(ellipse({376, 134}), palette::white, 9), motion::blink(0.15, 24));
}

Art foam(Color color)
{
    Art art;
    int index = 0;
    // The spacing of 58 by 44 is less than the smallest disc's diameter of 80, so the 45 discs
    // close into one mass.
    for (const auto place : grid(9, 5, {0, -26}, {58, -44})) {
        art += disc(place, 40 + index * 7 % 12, color.lighter(0.3 + index % 3 * 0.22));
        ++index;
    }
    return art;
}

Clip surprises(const std::vector<Art>& pictures)
{
    std::vector<Symbol> hopping;
    for (const auto& picture : pictures)
        hopping.emplace_back(looping(withRim(picture.fitted(270), 8), motion::cheer(18)));
    return looks(hopping);
}

kid::Outfit labClothes(Color color)
{
    return {kid::coat(palette::white, color), kid::goggles(color), kid::trousers(color.darker()),
        kid::shoes(palette::coral)};
}

// Waiting, amazed and rejoicing figures all go through here, so the child does not jump aside when
// one replaces another.
Child& addScientist(Clip& clip, Symbol figure)
{
    return clip.add(std::move(figure)).at(scientistFeet).scaled(scientistScale).untouchable();
}

Clip ready(const Potion& potion)
{
    const auto child = kid::number(potion.scientist);
    // Back, swirl and front get the same shake from the same frame; otherwise the pot would come
    // apart.
    const auto rumble = motion::shake(6, 8).repeated(5);
    // From frame 1 the steps take 47 + 6 + 8 frames and end on 62, the last frame on which the
    // foam is shown. It begins to fade on 54, just before the surprise appears on 55.
    const auto swell = Motion({.scale = 0.3})
                           .to(surpriseFrame - 8, {.at = {0, -20}})
                           .to(6, {.at = {0, -70}, .scale = 1.4})
                           .to(8, {.at = {0, -90}, .scale = 1.7, .alpha = 0}, Ease::Out);

    Clip clip;
    addScientist(clip, kid::standing(child, labClothes(potion.pot.color), kid::Mood::Amazed))
        .during(1, surpriseFrame - 1);
    addScientist(clip, kid::rejoicing(child, labClothes(potion.pot.color))).from(surpriseFrame);
    clip.add(potion.pot.back(potion.brew)).play(rumble, 6);
    flattened(clip.add("mixing", swirl(potion.brew))).play(rumble, 6);
    clip.add(bubbling(potion.brew, 8, 210));
    // Starts at y = -116 + 90 = -26, close to the liquid, and springs up. Being added before the
    // foam and the pot's front, it comes out from behind them.
    clip.add("surprise", surprises(potion.surprises))
        .at(0, -116)
        .from(surpriseFrame)
        .play(Motion({.at = {0, 90}, .scale = 0.3}).to(12, {}, Ease::Back), surpriseFrame);
    clip.add(foam(potion.brew)).during(1, surpriseFrame + 7).play(swell);
    clip.add(potion.pot.front(potion.brew)).play(rumble, 6);
    clip.add(starBurst(260, 18)).at(0, -90).from(surpriseFrame);
    clip.add(twinkling({380, 300}, 8)).at(0, -70).from(24);
    // Undoes the clip's own place in the scene, so the confetti lies about the scene's origin.
    clip.add(placing::confetti()).at(-cauldronMouth).from(surpriseFrame - 8);
    return clip.lasts(readyFrames).stopAtEnd();
}

}

Art woodenSpoon()
{
    // The handle ends at y = -26, inside the bowl that begins at -44, so the two unite into a
    // single outline.
    const auto outline = unite(ellipse({66, 88}), roundedRect({-11, -196, 22, 170}, 11));
    return outlined(outline, palette::wood, palette::wood.darker(0.25), 4)
        + oval({0, 2}, {42, 62}, palette::wood.darker(0.12)) + box({-13, -198, 26, 62}, palette::coral, 13);
}

// The potion needs at least one surprise, since the first is taken without a check.
Art cauldronPicture(const Potion& potion)
{
    return potion.pot.back(potion.brew) + withRim(potion.surprises.front().fitted(250), 8).moved({0, -84})
        + potion.pot.front(potion.brew);
}

Clip brewing(const Potion& potion)
{
    Clip clip;
    clip.add(groundShadow(200)).at(scientistFeet);
    addScientist(clip, kid::waiting(kid::number(potion.scientist), labClothes(potion.pot.color))).during(1, 2);
    // The water may stay on frame 2, because the swirl covers the whole surface there. The front
    // has to change, as glass would still show water.
    clip.add(potion.pot.back(water)).during(1, 2);
    clip.add(potion.pot.front(water)).on(1);
    clip.add("initial", firstBrew(potion)).on(1).hidden();
    clip.add("spoonHint", spoonHint()).at(60, -14).on(1).hidden();
    flattened(clip.add("mixing", swirl(potion.brew))).on(2);
    clip.add(bubbling(potion.brew, 6, 130)).on(2);
    clip.add(potion.pot.front(potion.brew)).on(2);
    // This ring only marks the place and lets touches through; the child that takes them is
    // spoon1.
    clip.add("spoon", halo()).on(2).untouchable();
    clip.add("spoon1", stirringSpoon()).on(2).touchTarget();
    clip.add("ready", ready(potion)).on(3);
    return clip.stopAt(1);
}

}
