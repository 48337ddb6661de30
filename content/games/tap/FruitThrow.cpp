/*
 * Builds a fairground stall from a row of a table, whose function pointer makes the targets. Each
 * Target is plain data: its looks, the point the fruit aims for, what the fruit does there and the
 * prize. targetClip turns it into a two-frame object, waiting on the first frame and playing the
 * whole throw on the second. flightFrames ties the two halves of a throw together: the fruit flies
 * for that long, and the struck look, the star burst and the rebound all begin on the frame after.
 */
#include "games/Game.h"
#include "games/cast/Pets.h"
#include "games/fair/Fairground.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// A stall with two shelves of targets. The fruit on the counter flies to the one that is tapped, which
// then goes, together with the door behind it, and shows a prize.

namespace content {

using namespace fair;
using namespace palette;
using namespace sketch;

namespace {

// It stands on the origin.
struct Target {
    // Also shown while the fruit is in the air, so that nothing reacts before the hit.
    Art waiting;
    // From the moment at which the fruit arrives.
    Clip struck;
    // In the target's own coordinates, so it is negative in y above the shelf.
    Point aim;
    // What the fruit does from there.
    Motion rebound;
    // Found behind the door.
    Art prize;
};

// A kind of stall and its targets. `target` is called with indices from 0 up to targetCount - 1,
// and again for 0 and 1 for the tile and the hand, so it has to give the same result for the same
// index.
struct Stall {
    std::string name;
    Color color;
    Backdrop backdrop;
    // Has to be even: makeGame halves it into two rows.
    int targetCount;
    Target (*target)(int index);
    std::string instruction = "throw_the_fruit";
};

constexpr Rect opening{-400, -262, 800, 422};
constexpr double upperShelf = -52;
constexpr Point fruitPlace{0, 246};
// Used both for the length of the fruit's path and for the frame on which the target reacts, so
// the two cannot drift apart.
constexpr int flightFrames = 13;
// Long enough for every reaction that runs once: the cans need 17 frames, the spinning board 16
// and the bouncing fruit 13.
constexpr int struckFrames = 20;
// The flight ends at this scale and both rebounds start from it; otherwise the fruit would change
// size at the moment of the hit.
constexpr double farScale = 0.6;

Color paintOf(int index)
{
    constexpr std::array colors{coral, sky, leaf, violet, orange, pink, sun, red};
    return colors[index % colors.size()];
}

Art toy(int index)
{
    constexpr std::array toys{"teddy-bear", "toy-boat", "rubber-duck", "drum", "rocket", "beach-ball", "car", "trophy",
        "stacking-rings", "dinosaur", "kite", "spinning-top", "crown", "train"};
    return picture(toys[index % toys.size()], 132).standingOn({});
}

// Stands on the origin, 172 wide and 190 high. T mirrors the control point of the curve before it,
// which makes the arch symmetrical.
Path doorway()
{
    return svgPath("M-86 0 V-140 Q-86 -190 0 -190 T86 -140 V0 z");
}

Motion swallowed(Point way)
{
    return Motion({.scale = farScale}).to(4, {.at = way, .scale = 0.2, .alpha = 0}, Ease::In);
}

// The fruit springs off to the left for even indices and to the right for odd ones, then drops and
// fades.
Motion bouncingOff(int index)
{
    const double side = index % 2 ? 1 : -1;
    return Motion({.scale = farScale})
        .to(4, {.at = {side * 40, -34}, .scale = farScale, .turn = side * 60}, Ease::Out)
        .to(9, {.at = {side * 100, 90}, .scale = farScale, .turn = side * 200, .alpha = 0}, Ease::In);
}

// The prize is the same animal, happy and with a heart on its belly. species.at throws past the
// sixth entry, so a stall with this target can have six at most.
Target hungryAnimal(int index)
{
    constexpr std::array species{"hippo", "monkey", "elephant", "pig", "bear", "panda"};
    constexpr double scale = 0.37;
    const auto animal = pet(species.at(index));
    const auto mouth = oval({0, 22}, {84, 76}, rgb(0x7a2b45)) + oval({0, 42}, {52, 30}, coral);
    // The open mouth lies over the body and under the nose.
    const auto hungry
        = animal.tail.moved(Pet::tailRoot) + animal.body + animal.mouthless() + mouth.moved(animal.mouth) + animal.nose;
    // The mouth is given in the pet's unscaled frame, so the aim is scaled along with the picture.
    return {hungry.scaled(scale), looping(animal.art(Mood::Happy).scaled(scale), motion::squash(0.08, 8)),
        (animal.mouth + Point{0, 20}) * scale, swallowed({}),
        (animal.art(Mood::Happy) + fill(heart(190), coral).moved(Pet::belly)).scaled(scale * 0.95)};
}

Target bullseye(int index)
{
    constexpr Point centre{0, -96};
    const auto color = paintOf(index);
    const auto board = disc({}, 68, color) + disc({}, 53, white) + disc({}, 38, color) + plumpStar(24, white);
    const auto post = stroke("M0-40v32", brown, 14) + box({-36, -14, 72, 14}, brown, 7);
    Clip struck;
    // The post is added on its own so that it stands still while the board turns about its centre:
    // to its mirror image and back, twice.
    struck.add(post);
    struck.add(board).at(centre).play(Motion().to(4, {.scaleX = -1}).to(4, {}).repeated(2));
    return {post + board.moved(centre), struck, centre, bouncingOff(index), toy(index)};
}

Target pail(int index)
{
    const auto art = bucket({140, 116}, paintOf(index)).labelled(plumpStar(30)).whole().standingOn({});
    // The aim is above the pail, and the fruit shrinks away 26 further down, as if dropping in.
    // Adding 6 to the index gives this stall other toys than the bullseyes have.
    return {art, playingOnce(art, motion::wiggle(9)), {0, -132}, swallowed({0, 26}), toy(index + 6)};
}

Target tinCans(int index)
{
    // A can is 62 by 74, placed by its middle: two stand on the origin's level at -37, and the
    // third rests on them at -37 - 74 = -111.
    constexpr std::array places{Point{-31, -37}, Point{31, -37}, Point{0, -111}};
    // Steps of three through the fourteen toys give the eight targets of this stall eight
    // different prizes.
    Target target{.aim = {0, -74}, .rebound = bouncingOff(index), .prize = toy(index * 3 + 1)};
    int can = 0;
    for (const auto place : places) {
        // The three colours are three places apart in a list of eight, so the cans of one pile
        // never match.
        const auto art = box({-31, -37, 62, 74}, grey, 8) + box({-31, -26, 62, 52}, paintOf(index + 3 * can++))
            + plumpStar(17, white);
        // The left can turns anticlockwise and the others clockwise. Poses are relative to the
        // can's place, so the second leg brings each back there, upright after a full turn.
        const double turn = place.x < 0 ? -360 : 360;
        target.waiting += art.moved(place);
        target.struck.add(art).at(place).play(
            Motion()
                .to(8, {.at = {place.x * 1.3, place.y * 0.7}, .turn = turn / 2}, Ease::Out)
                .to(9, {.turn = turn}, Ease::In));
    }
    target.struck.stopAtEnd();
    return target;
}

const std::vector<Stall>& stalls()
{
    static const std::vector<Stall> all{
        {"animals", leaf, Backdrop::Fair, 6, hungryAnimal, "toss_a_snack"},
        {"bullseyes", red, Backdrop::Fair, 6, bullseye},
        {"pails", sun, Backdrop::Beach, 6, pail},
        {"cans", violet, Backdrop::Night, 8, tinCans},
    };
    return all;
}

// One on each frame.
Clip fruits(const std::function<Symbol(Art)>& show)
{
    // The counter's FruitMC and every target's FoodMC are made here, so a frame number means the
    // same fruit in both. `show` wraps a picture for its use without touching the order.
    std::vector<Symbol> frames;
    for (const auto name : {"apple", "orange", "strawberry", "pear", "lemon", "peach", "banana", "grapes"})
        frames.push_back(show(withRim(picture(name, 104), 4)));
    return looks(frames);
}

// The fruit shrinks as it flies away from the child.
Motion flight(Point from)
{
    // `from` is the counter as seen from the aim. Halfway the fruit is 110 above the straight line
    // at scale 0.8; at time 1 it is on the aim, at farScale, after one full turn.
    return lap(flightFrames, [&](double time) {
        return Pose{.at = from * (1 - time) - Point{0, 440 * time * (1 - time)},
            .scale = 1 - (1 - farScale) * time,
            .turn = 360 * time};
    });
}

Clip targetClip(const Target& target, const Art& door, Point place, int index)
{
    constexpr int arrival = flightFrames + 1;
    Clip hit;
    hit.add(target.waiting).during(1, flightFrames).play(motion::squash(0.08, 8));
    hit.add(target.struck).from(arrival);
    hit.add(starBurst(100)).at(target.aim).from(arrival);
    // The fruit's own origin is the aim point, hence both the target's place and the aim are taken
    // off the counter's position.
    hit.add("FoodMC", fruits([](Art fruit) { return fruit; }))
        .at(target.aim)
        .play(flight(fruitPlace - place - target.aim))
        .play(target.rebound, arrival);

    Clip clip;
    clip.add(door);
    // The delay grows with the index, so the targets wiggle one after another.
    clip.add(looping(padded(target.waiting), motion::wiggle(3).delayed(30 + index * 11))).on(1);
    // 13 + 20 = 33 frames, all within frame 2 of the outer clip.
    clip.add("InnerMC", hit.lasts(flightFrames + struckFrames)).on(2);
    return clip.stopAt(1).solid();
}

Game makeGame(Level& level)
{
    const auto stall = level.cycle(stalls());
    const Booth booth{opening, stall.color};
    const int columns = stall.targetCount / 2;
    const double rise = opening.bottom() - upperShelf;
    // With six targets the columns are 250 apart. The rise is 160 + 52 = 212 and the centre is at
    // 54, so the rows stand at -52, the upper shelf, and at 160, the foot of the opening.
    const auto places = grid(stall.targetCount, columns, {0, upperShelf + rise / 2}, {750.0 / columns, rise});

    // The coloured shape reaches 3 beyond the doorway and the white one stops 5 inside it, which
    // leaves a border 8 wide.
    const auto door = fill(grow(doorway(), 3), stall.color.lighter(0.5)) + fill(grow(doorway(), -5), white);

    Scene scene;
    scene.add(mirrored(balloonBunch({540, 300})) + booth.wall() + booth.shelf(upperShelf));
    scene.add(booth.frame());
    scene.add(disc(fruitPlace, 76, white) + disc(fruitPlace, 68, stall.color.lighter(0.8))
        + plumpStar(44, white).moved(fruitPlace));
    for (int index = 0; index < stall.targetCount; ++index) {
        const auto target = stall.target(index);
        // The order is that of depth: the lit doorway, the prize in it, then the clip whose door
        // hides both.
        scene.add(fill(doorway(), sun.lighter(0.55))).at(places[index]);
        scene.add(looping(target.prize, motion::bounce(14, 12).wait(6 + index))).at(places[index]);
        scene.add(fmt::format("obj_{}", index + 1), targetClip(target, door, places[index], index))
            .at(places[index])
            .touchTarget();
    }
    scene.add("FruitMC", fruits([](Art fruit) { return idling(fruit); })).at(fruitPlace).untouchable();
    scene.hand(places[1] + stall.target(1).aim);

    Game game{
        .className = "Tap_ballHit_Carnival",
        .n = stall.targetCount,
        .instruction = stall.instruction,
        .backdrop = stall.backdrop,
        .sounds = {.others = {"CommonSounds/Sfx/SfxBeep3.mp3", "CommonSounds/other sounds/BubblesBoiling3.mp3"}},
        .tile = booth.tile({stall.target(0).waiting, stall.target(1).waiting})
            + withRim(picture("apple", 100), 6).moved({0, 30}),
        .cast = {stall.name},
    };
    game.setScene(scene);
    return game;
}

}

Recipe fruitThrow()
{
    return {"throw", makeGame};
}

}
