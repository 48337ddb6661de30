/*
 * Puts one tappable thing on the stage as a whole game, and supplies the motions, prize, lid and
 * prints from which such a thing is built. Rests::label fixes the frames of the steps and returns
 * the burst frame, the number that addPrize and addFlyingLid count from. The finished inner clip
 * goes into an Opening, which setOpening wraps in a touch area and a short player clip between two
 * layers of scenery. The labels and the prize both make the inner clip end surpriseFrames after
 * the burst.
 */
#include "games/tap/opening/Opening.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"

#include <fmt/core.h>

namespace content {

namespace {

// Both the drop in arriving and the player clip in setOpening last this long, so the two end
// together.
constexpr int entryFrames = 16;

Clip objectOf(const Opening& opening)
{
    Clip object;
    if (!opening.shadow.isEmpty())
        object.add("shadow", opening.shadow);
    auto& inner = object.add("innerMostChild", opening.inner);
    const auto pad = fill(rect(opening.touchBox), palette::clear);
    if (opening.stepFrames) {
        inner.untouchable();
        object.add("hitarea", pad).touchTarget();
        // The label carries both frames as text: {35, 63} becomes "35_63".
        return object.label(1, fmt::format("{}_{}", opening.stepFrames->first, opening.stepFrames->second));
    }
    object.add(pad).touchTarget();
    return object.solid();
}

// The app sizes it by its first frame, which is a tenth of the stage high.
Clip tapEffect()
{
    Clip effect;
    effect.add(line(circle(32), palette::white, 8)).play(Motion().to(11, {.scale = 2.4, .alpha = 0}, Ease::Out));
    for (int index = 0; index < 6; ++index) {
        effect.add(plumpStar(15, palette::rainbow[index]))
            .play(Motion().to(8, {.at = polar(95, index * 60)}, Ease::Out).to(3, {polar(105, index * 60), 0.1}));
    }
    return effect;
}

Path motifOf(Pattern pattern)
{
    if (pattern == Pattern::Stars)
        return star(23, 5, 0.52, 4);
    if (pattern == Pattern::Hearts)
        return heart(40);
    if (pattern == Pattern::Dots)
        return circle(18);
    Path petals;
    for (const auto place : ring(5, {}, {13, 13}))
        petals.add(circle(place, 9));
    return petals;
}

Path printOver(const Rect& box, Pattern pattern)
{
    constexpr double step = 76;
    Path print;
    int line = 0;
    // Stripes drop by half the box's width on their way across, so the rows have to start well
    // above the top, or the upper right corner would stay bare. The print overruns the box, and
    // patterned trims it.
    for (double y = box.top() - box.width; y < box.bottom() + step; y += step, ++line) {
        std::vector<Point> teeth;
        for (double x = box.left() - step; x < box.right() + step; x += step / 2)
            teeth.push_back({x, y + teeth.size() % 2 * 26});

        if (pattern == Pattern::Stripes) {
            print.add(thicken(segment({box.left(), y}, {box.right(), y + box.width / 2}), 28));
        } else if (pattern == Pattern::Zigzags) {
            print.add(thicken(polyline(teeth), 18));
        } else {
            // Every second tooth sets the motifs 76 apart, and odd rows begin one tooth later,
            // which shifts them by 38 into the gaps of the row above.
            for (size_t tooth = line % 2; tooth < teeth.size(); tooth += 2)
                print.add(motifOf(pattern).moved({teeth[tooth].x, y}));
        }
    }
    return print;
}

}

void setOpening(Game& game, const Opening& opening)
{
    Clip player;
    if (opening.dog)
        player.add("dogMC", *opening.dog);
    player.add("breakPlayer", objectOf(opening));
    player.lasts(entryFrames);

    // The stage's rectangle in the thing's units: a foot of {0, 200} moves it by {0, -200}, and
    // placing the scenery at the foot moves it back.
    const auto onStage = rect(Size{widestStage - 2, stageHeight - 2}).moved(-opening.foot);
    Scene scene;
    scene.add(clipped(opening.behind, onStage)).at(opening.foot);
    scene.add("Player", player).at(opening.foot);
    scene.add(clipped(opening.inFront, onStage)).at(opening.foot).untouchable();
    scene.hand(opening.foot + opening.touchBox.centre());
    if (opening.sounds == Opening::Sounds::All)
        scene.label(1, "Sound");

    game.n = 1;
    game.setScene(scene);
    if (!opening.stepFrames)
        game.root.add("effect", tapEffect()).hidden().untouchable();
}

Clip wobbling(const Art& thing)
{
    return looping(thing, motion::wiggle(3.5, 16).delayed(25));
}

Clip arriving(const Art& thing)
{
    const auto drop = Motion({.at = {0, -260}, .scale = 0.02})
                          .to(5, {.at = {0, -150}}, Ease::Out)
                          .to(4, {}, Ease::In)
                          .then(motion::squash(0.14, 6));
    return playingOnce(wobbling(thing), drop.lasting(entryFrames));
}

// With the default rests and two steps, the clip stops on 35 and 63, bursts on 91 and lasts 91 +
// 44 = 135 frames.
int Rests::label(Clip& inner, int steps) const
{
    for (int step = 0; step < steps; ++step)
        inner.label(before(step), "stop");
    inner.label(before(steps), "burst").stopAt(1).lasts(before(steps) + surpriseFrames);
    return before(steps);
}

void addPrize(Clip& inner, const Art& prize, int burstFrame, Point seat)
{
    constexpr int rayCount = 12;
    constexpr double rayLength = 288;
    const auto standing = withRim(prize, 7).standingOn({});
    const auto middle = seat + standing.bounds().centre();
    Path rays;
    for (int ray = 0; ray < rayCount; ++ray)
        rays.add(wedge({}, rayLength, ray * 360.0 / rayCount, (ray + 0.55) * 360.0 / rayCount));
    const auto light = radialGradient({}, rayLength, palette::white, palette::cream.withAlpha(0));

    const int start = burstFrame + 1;
    // Poses are relative to the seat, so the leap starts 0.7 of the way back to the origin: a seat
    // of {0, -100} gives {0, 70}, which is {0, -30} in the clip.
    const auto leap = Motion({.at = seat * -0.7, .scale = 0.4})
                          .to(10, {.at = {0, -90}}, Ease::Out)
                          .to(8, {}, Ease::In)
                          .then(motion::squash(0.14, 7));
    const int landed = start + leap.frames();
    inner.add(fill(rays, light)).from(start).at(middle).play(motion::popIn(14), start);
    // The leaping copy gives way to the cheering one on `landed`; the - 1 keeps both from showing
    // in one frame.
    inner.add(standing).during(start, landed - 1).at(seat).play(leap, start);
    inner.add(looping(standing, motion::cheer(30))).from(landed).at(seat);
    inner.add(confetti(380)).from(start).at(middle);
    inner.add(twinkling(standing.bounds().size() * 1.15, 7)).from(landed).at(middle);
    inner.lasts(burstFrame + surpriseFrames);
}

void addFlyingLid(Clip& inner, const Art& lid, int burstFrame, double side)
{
    constexpr int flight = 18;
    // Centred art put back at its old middle looks unmoved, but spins about its own middle.
    inner.add(lid.centred())
        .during(burstFrame + 1, burstFrame + flight)
        .at(lid.bounds().centre())
        .play(tumble({.at = {side * 520, 40}, .turn = side * 200, .alpha = 0}, 220, flight), burstFrame);
}

Art patterned(const Path& area, Pattern pattern, Color ground, Color print)
{
    return fill(area, ground) + fill(intersect(printOver(area.bounds(), pattern), area), print);
}

}
