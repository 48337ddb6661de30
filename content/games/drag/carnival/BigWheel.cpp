#include "games/cast/Onlooker.h"
#include "games/drag/carnival/Riders.h"
#include "games/fair/Fairground.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// Animals wait on benches and are put into their cabins while the wheel turns.

namespace content {

using namespace fair;
using namespace palette;
using namespace sketch;

namespace {

struct Wheel {
    Color color;
    Backdrop backdrop;
    // How many of the riders still wait; the others are on board.
    int waiting;
    Names species;
};

constexpr Point hub{-172, -84};
constexpr double radius = 220;
constexpr double groundLevel = 325;
constexpr int cabinCount = 6;
constexpr int turnFrames = 36 * framesPerSecond;
// The first cabin begins by coming down past the benches.
constexpr double firstCabinAngle = -25;
// The clown takes the place of the benches once they are empty.
constexpr Point clownFeet{300, 280};
constexpr double riderScale = 0.3;

const std::vector<Wheel>& wheels()
{
    static const std::vector<Wheel> all{
        {coral, Backdrop::Meadow, 2, {"pig", "frog", "bear", "cat", "sheep", "puppy"}},
        {sky, Backdrop::Beach, 3, {"monkey", "elephant", "lion", "hippo", "pig", "frog"}},
        {violet, Backdrop::Snow, 4, {"fox", "panda", "bimble", "dog", "polar-bear", "mouse"}},
        {pink, Backdrop::Night, 6, {"tiger", "cow", "frog", "pig", "elephant", "monkey"}},
    };
    return all;
}

// It is round, so it need not turn.
Art rimOf(Color color)
{
    Art art = line(circle(radius * 0.55), color.lighter(0.4), 8) + line(circle(radius), color, 18);
    for (int index = 0; const auto place : ring(24, {}, {radius, radius}))
        art += disc(place, 6, index++ % 2 ? cream : sun);
    return art;
}

// Turning art is drawn anew in every frame, so there is as little of it as can be.
Art spokes()
{
    Path bars;
    for (int index = 0; index < cabinCount / 2; ++index)
        bars.add(rect(Size{2 * radius, 12}).turned(firstCabinAngle + 360.0 * index / cabinCount));
    return fill(bars, white);
}

Art stand(Color color)
{
    const double drop = groundLevel - hub.y;
    return groundShadow(480).moved({0, drop + 4}) + mirrored(line(segment({}, {160, drop - 10}), color.darker(0.2), 22))
        + box({-215, drop - 22, 430, 28}, color.darker(0.3), 14);
}

Art hubCap()
{
    return disc({}, 44, white) + disc({}, 37, sun) + plumpStar(25, white);
}

// Cabins that follow each other on the wheel are far apart in this order, so free and taken ones mix.
double angleOf(int cabinIndex)
{
    constexpr std::array<int, cabinCount> slots{0, 4, 2, 5, 1, 3};
    return firstCabinAngle + 360.0 * slots[cabinIndex] / cabinCount;
}

Clip turning(const Wheel& wheel, const std::vector<Rider>& riders)
{
    Clip clip;
    clip.add(spokes()).play(lap(turnFrames, [](double time) { return Pose{.turn = 360 * time}; }));
    clip.add(rimOf(wheel.color) + hubCap());
    for (int index = 0; index < cabinCount; ++index) {
        const auto& rider = riders[index];
        const auto seat = cabin(rider.color);
        auto& child = index < wheel.waiting
            ? clip.add(fmt::format("Target_{}", index + 1), looks({rider.awaitedIn(seat), rider.landingIn(seat)}))
            : clip.add(rider.sittingIn(seat));
        child.at(-cabinHook).play(lap(turnFrames, [&](double time) {
            return Pose{.at = polar(radius, angleOf(index) + 360 * time)};
        }));
    }
    return clip;
}

// Held on frame 1; then it hops onto its bench, and waits there on the last frame.
Clip entering(const Rider& rider)
{
    constexpr int hopFrames = 14;
    const auto art = rider.art();
    Clip clip;
    clip.add(padded(fill(rect(art.centred().bounds()), clear)));
    clip.add(held(art.centred())).on(1);
    clip.add(art.centred()).during(2, hopFrames).play(motion::dropIn(40, hopFrames - 2), 2);
    clip.add(rider.waiting()).at(-art.bounds().centre()).from(hopFrames + 1);
    return clip.solid();
}

// Adds tiers of benches for two, and gives the places on them, from the lowest up.
std::vector<Point> addBenches(Scene& scene, const Wheel& wheel)
{
    // High enough for the riders on the right to keep clear of Next at 4:3.
    constexpr Point lowest{318, 186};
    constexpr double rise = 160;
    std::vector<Point> places;
    Art benches;
    for (int tier = 0; 2 * tier < wheel.waiting; ++tier) {
        const Point top = lowest - Point{0, tier * rise};
        const double half = 156 - tier * 6;
        const auto bench
            = box({-half + 10, 0, 2 * half - 20, tier ? rise : 62}, wheel.color.lighter(0.4 + 0.14 * tier), 8)
            + box({-half, -2, 2 * half, 18}, wood, 9);
        benches = bench.moved(top) + benches;
        for (const auto place : row(std::min(2, wheel.waiting - 2 * tier), top, 146))
            places.push_back(place);
    }
    scene.add(groundShadow(300).moved(lowest + Point{0, 62}) + benches).on(1);
    return places;
}

Art tileOf(const Wheel& wheel, const std::vector<Rider>& riders)
{
    Art art = stand(wheel.color) + spokes() + rimOf(wheel.color) + hubCap();
    for (int index = 0; index < cabinCount; ++index)
        art += riders[index].sittingIn(cabin(riders[index].color)).moved(polar(radius, angleOf(index)) - cabinHook);
    return art;
}

Game makeGame(Level& level)
{
    const auto wheel = level.cycle(wheels());
    const auto riders = ridersOf(wheel.species, riderScale);

    Scene scene;
    scene.add(stand(wheel.color)).at(hub);
    scene.add("MC", turning(wheel, riders)).at(hub);
    const auto places = addBenches(scene, wheel);
    for (int index = 0; index < wheel.waiting; ++index) {
        const auto home = places[index] + riders[index].art().bounds().centre();
        scene.add(fmt::format("obj_{}", index + 1), entering(riders[index])).at(home).touchTarget().apartFrom("MC");
        // A great burst from the hub at every drop would be too much of a good thing on a crowded wheel.
        if (wheel.waiting < cabinCount) {
            scene.add(fmt::format("star_{}", index + 1), starBurst(radius, 18).stopAt(1))
                .at(hub)
                .hidden()
                .untouchable();
        }
    }
    scene.add(Onlooker::ofChild(level.index, "clown", 0.8).at(clownFeet).onNarrowestStage().shownCheering()).on(2);
    scene.add("FinalMC", still(festivities()).lasts(3 * framesPerSecond)).on(2).untouchable();
    scene.hand(scene.child("obj_1").rest().at, hub + Point{radius, 80});
    scene.stopAt(1);

    auto game = dragGame("DragDrop_Carnival_wheel_Rotation", "big_wheel", wheel.backdrop, wheel.species);
    game.n = wheel.waiting;
    game.tile = tileOf(wheel, riders);
    game.setScene(scene);
    return game;
}

}

Recipe bigWheel()
{
    return {"wheel", makeGame};
}

}
