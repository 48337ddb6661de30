/*
 * Builds the leaf sweeping game, in which a pet watches as nine heaps fly into a basket and
 * uncover what it was looking for. makeGame picks a yard and uses each spot three times: for the
 * find in the scene before, for the same find cheering in the scene after, and for the heap on
 * top. The order of adding is the depth: the basket's back, the pet with the finds, the heaps, and
 * last the basket's front, so that the leaves drop in behind its rim.
 */
#include "games/cast/Pets.h"
#include "games/paint/cleaning/Grime.h"
#include "games/paint/cleaning/Parlour.h"
#include "games/paint/cleaning/Rubbing.h"
#include "games/paint/cleaning/Shine.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>

// Heaps of fallen leaves are swept into a basket, and under each lies something that the pet was looking for.

namespace content {

using namespace cleaning;
using namespace sketch;

namespace {

// The app ends the game at exactly this many.
constexpr int heapCount = 9;
constexpr Seat lawn{{30, 116}, 0.7};
constexpr Point treeFoot{-390, 110};

struct Yard {
    const char* pet;
    const char* find;
    Backdrop place;
    Color foliage;
};

constexpr std::array<Yard, 6> yards{{
    {"fox", "toadstool", Backdrop::Meadow, palette::orange},
    {"mouse", "acorn", Backdrop::Garden, rgb(0xf06a48)},
    {"cow", "tulip", Backdrop::Farm, palette::sun},
    {"rabbit", "carrot", Backdrop::Garden, palette::orange},
    {"pig", "apple", Backdrop::Farm, rgb(0xf06a48)},
    {"frog", "snail", Backdrop::Meadow, palette::sun},
}};

Clip autumnTree(Color color)
{
    constexpr Point crown{0, -320};
    Path foliage = ellipse(crown, {320, 190});
    for (const auto place : ring(10, crown, {150, 76}))
        foliage.add(circle(place, 62));
    // The second crown is the first one shrunk to 0.86. It goes to the origin for that and back
    // again, since scaling it in place would also pull its centre about 45 units down the trunk.
    Clip tree = still(layered({
        groundShadow(220),
        shape("M-52 4 q28 -40 24 -240 h56 q-4 200 24 240 z", palette::brown),
        stroke("M0 -130 l-76 -90 M0 -160 l70 -70", palette::brown, 24),
        fill(foliage, color.darker(0.1)),
        fill(foliage.moved(-crown).scaled(0.86).moved(crown + Point{-8, -14}), color),
    }));
    for (int index = 0; const auto place : ring(7, crown, {130, 74})) {
        tree.add(autumnLeaf(22, index)).at(place).turned(index * 70);
        ++index;
    }
    // The leaf starts at a height of -260 and drops by 260, so it has faded out just as it reaches
    // the foot of the trunk. The wait of 20 frames comes while it is invisible, which hides the
    // jump back to the start of the loop.
    const auto flutter = Motion().to(24, {.at = {50, 90}, .turn = 50}).to(24, {.at = {0, 180}, .turn = -30});
    tree.add(looping(autumnLeaf(24, 1), Motion(flutter).to(24, {.at = {50, 260}, .turn = 40, .alpha = 0}).wait(20)))
        .at(crown + Point{150, 60});
    return tree;
}

Art scarf(Color color)
{
    return stroke("M46 -180 l16 80", color.darker(0.12), 36) + stroke("M-72 -196 q72 40 144 0", color, 34);
}

// It rustles at the first two strokes and flies at the third, to the pet's delight. The app counts it at every frame
// that it spends on its last, so from there it moves on to an empty one.
Clip flyingHeap(Point from, Point to, const Clip& delight)
{
    // The heap rests at frames 1, 8 and 15. The first two strokes each play 7 frames of rustling,
    // and the third sets off a flight of 17 frames that ends at 32.
    constexpr int rustle = 7;
    constexpr int takeOff = 1 + 2 * rustle;
    constexpr int landed = takeOff + 17;
    Clip clip;
    // Every heap brings its own laughing face, already placed over the pet on the lawn, so the
    // clip must be added to the scene without moving or scaling it.
    clip.add(delight).during(takeOff + 1, landed);
    clip.add(leafHeap(74))
        .during(1, landed)
        .at(from)
        .play(motion::wiggle(12, rustle).repeated(2))
        .play(motion::leapBy(to - from, 150, landed - takeOff), takeOff);
    clip.stopAt(1).stopAt(1 + rustle).stopAt(takeOff);
    // Frame 33 jumps to 35, the last, which is passed once and leads back to the stop at 34.
    return clip.stopAt(landed + 2).jump(landed + 1, landed + 3).jump(landed + 3, landed + 2).solid();
}

Game makeGame(Level& level)
{
    const auto yard = level.cycle(yards);
    const auto animal = pet(yard.pet);
    const auto worn = scarf(accentOf(level));
    const auto hamper = basket({190, 130}).moved({-240, 56});
    const auto find = picture(yard.find, 78);
    auto spots = row(5, {-90, 190}, 140);
    std::ranges::copy(row(heapCount - 5, {-80, 290}, 180), std::back_inserter(spots));

    Clip before = seated(wearing(animal, Mood::Calm, worn), lawn);
    Clip after = seated(petCheer(animal, worn), lawn);
    after.add(leafHeap(96)).at(hamper.mouth + Point{0, -20});
    const auto delight = seated(giggle(expression(animal, Mood::Happy, worn)), lawn);
    std::vector<Clip> heaps;
    for (auto& spot : spots) {
        // The spot itself is changed, so that find, cheer and heap all share the shifted place.
        spot += polar(12, level.random.real(0, 360));
        before.add(find).at(spot);
        // The heap is added only below, so the size is still this spot's index and the argument
        // runs 0, 3, 6, 0 and so on.
        after.add(cheering(find, heaps.size() % 3 * 3)).at(spot);
        heaps.push_back(flyingHeap(spot, hamper.mouth + Point{0, 34}, delight));
    }

    Scene scene;
    // Scenery, like the backdrop, which may run off the side of a narrow screen.
    scene.add("bg", autumnTree(yard.foliage)).at(treeFoot).untouchable();
    scene.add(toolStand(Stand::Crate, accentOf(level)) + groundShadow(260).moved(lawn.place)
        + shadowUnder(hamper.whole()) + hamper.back);
    scene.add("real", beforeAndAfter(before, after));
    addNumbered(scene, "_fall", heaps);
    scene.add(hamper.front);
    return rubbingGame(scene, level.index % 2 ? broom() : rake(), spots[3], yard.find,
        {
            .n = heapCount,
            .instruction = "scrub_leaves",
            .backdrop = yard.place,
            .tile = animal.art() + worn + leafHeap(150).moved({-110, -50}),
            .cast = {std::string("leaves:") + yard.pet},
        });
}

}

Recipe leafRaking()
{
    return {"leaves", makeGame};
}

}
