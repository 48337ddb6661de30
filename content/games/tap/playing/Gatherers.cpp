/*
 * Builds a game in which an animal collects food from a patch and throws it into a basket. An
 * Errand picks the animal, the food and the function that draws the patch; that function returns
 * the art and the places, which makeGame shuffles and deals out to the food first and the decoys
 * after. Each piece of food gets its own clip from fetching, with its own copies of the animal, so
 * a whole trip is one timeline. Such a clip has its origin at the food, which is why home and the
 * basket are converted by subtracting `place`.
 */
#include "games/Game.h"
#include "games/StockSound.h"
#include "games/cast/Pets.h"
#include "games/tap/Flight.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <fmt/core.h>

// An animal hops off to fetch whatever food is tapped, from a tree or a garden bed, and tosses it into its basket.

namespace content {

namespace {

using namespace sketch;

// Where the food grows, in the scene's units.
struct Patch {
    Art behind;
    // Drawn over the food and made untouchable, so it can hide the foot of what grows without
    // taking its taps. The trees leave it empty.
    Art inFront;
    // Where the foot of each thing is.
    std::vector<Point> places;
};

constexpr double ground = 285;
constexpr Point home{-150, ground};
// The 65 is half the basket's height of 130, which puts its bottom on the ground; change both
// together.
constexpr Point basketMiddle{-338, ground - 65};
constexpr double foodSide = 132;
constexpr Color foliage = rgb(0x2fa85a);

Patch gardenBed(int count)
{
    constexpr Color soil = rgb(0x94613f);
    constexpr Rect bed{-30, 110, 500, 90};
    const auto planks = box(bed, palette::wood, 14) + box({bed.x, bed.centre().y - 3, bed.width, 6}, soil.lighter(0.3))
        + repeated(box({bed.x - 6, bed.y - 10, 30, bed.height + 16}, soil.lighter(0.2), 10), 2, {bed.width - 18, 0});
    // The same heaps serve twice, higher behind the food and lower in front of it, so that the
    // food seems to grow out of the soil.
    const auto heaps = repeated(oval({bed.x + 60, bed.y}, {110, 60}, soil), 6, {76, 0});
    return {shadowUnder(planks) + heaps.moved({0, -8}), tinted(heaps, palette::white, 0.08).moved({0, 12}) + planks,
        row(count, bed.at(0.5, 0.45), 470.0 / count)};
}

// The fruit hangs in two rows, of three below and the rest above.
std::vector<Point> inTheCrown(int count, Point middle)
{
    // The rows are 134 + 12 = 146 apart, enough for food 132 high. The count must be at least 3; a
    // count of 5 puts two above.
    auto places = row(count - 3, middle + Point{0, -12}, 176);
    for (const auto place : row(3, middle + Point{0, 134}, 176))
        places.push_back(place);
    return places;
}

constexpr Point crown{165, -90};

Patch leafyTree(int count)
{
    // The ring of circles gives the ellipse a scalloped edge. The leaves reach below the trunk's
    // top, which is at 255 - 270 = -15, and hide it.
    Path leaves = ellipse(crown, {520, 320});
    for (const auto place : ring(11, crown, {228, 130}))
        leaves.add(circle(place, 84));
    const auto trunk = shape("M-84 0 Q-40 -50 -46 -270 H46 Q40 -50 84 0 z", palette::brown)
        + stroke("M-14 -40 v-60 M16 -90 v-50", palette::brown.darker(0.15), 8);
    return {(groundShadow(380) + trunk).moved({crown.x, ground - 30})
            + fill(leaves.moved({0, 14}), foliage.darker(0.15)) + fill(leaves, foliage),
        {}, inTheCrown(count, crown)};
}

Patch bananaPalm(int count)
{
    Art fronds;
    for (int index = 0; double angle : {58, 34, 10, -72, -14, -42}) {
        const auto color = index++ % 2 ? foliage : foliage.darker(0.14);
        const auto frond = shape("M0 0 Q150 -150 312 30 Q150 60 0 0 z", color)
            + stroke("M10 -2 Q150 -50 280 18", color.lighter(0.25), 6);
        fronds += mirrored(frond.turned(angle).scaled(1, 0.78));
    }
    // Segments 66 high are stacked 56 apart, so they overlap by 10, and six of them reach 5 * 56 +
    // 66 = 346 up from y 255, to the middle of the crown.
    const auto trunk = repeated(fill(roundedPolygon({{-46, -66}, {46, -66}, {36, 0}, {-36, 0}}, 12), palette::brown)
            + box({-42, -66, 84, 12}, palette::brown.lighter(0.2), 6),
        6, {0, -56});
    return {
        (groundShadow(300) + trunk).moved({crown.x, ground - 30}) + fronds.moved(crown), {}, inTheCrown(count, crown)};
}

struct Errand {
    const char* animal;
    const char* food;
    Backdrop backdrop;
    Patch (*patch)(int count);
    // Counts the food only; decoys take further places. It must be at least 2, since the closing
    // heap is spaced by count - 1.
    int count;
    // Toys that are stuck in the tree.
    Names decoys;
};

std::vector<Errand> errands()
{
    return {
        {"rabbit", "carrot", Backdrop::Garden, gardenBed, 3, {}},
        {"mouse", "acorn", Backdrop::Meadow, leafyTree, 5, {}},
        {"monkey", "banana", Backdrop::Jungle, bananaPalm, 4, {"balloon"}},
        {"pig", "apple", Backdrop::Farm, leafyTree, 4, {"cap", "kite"}},
    };
}

Art bananaBunch()
{
    const auto banana = shape("M-6 0 C-14 60 16 112 84 116 Q94 110 86 100 C44 84 22 50 10 0 z", palette::sun)
        + stroke("M4 20 C8 62 34 98 78 107", palette::sun.darker(0.14), 4) + disc({87, 108}, 6, palette::brown);
    return banana.turned(-14) + tinted(banana.turned(16), palette::white, 0.25) + banana.turned(46)
        + box({-13, -18, 28, 28}, palette::brown, 8);
}

// The food as it grows.
Art unpicked(const Errand& errand)
{
    // Which function draws the patch also decides how its food looks.
    if (errand.patch == gardenBed)
        return picture(errand.food, 200).turned(-45);
    return errand.patch == bananaPalm ? bananaBunch().fitted(foodSide) : picture(errand.food, foodSide);
}

constexpr int leapFrames = 16;

// The food stands on the origin, which is at `place` in the scene. It ends out of sight in the basket.
Clip fetching(const Art& animal, const Art& food, Point place)
{
    // For food at {63, 150}, the animal starts at {-213, 135} in this clip's units.
    const Point start = home - place;
    const Point beside{-110, -10};
    // Frame 1 waits for the tap. On 2 to 17 the animal leaps over while the food shakes, and from
    // 18 it leaps home, flipped, as the food flies to the basket.
    const int reached = leapFrames + 1;
    Clip clip;
    clip.add(looping(padded(food), motion::wiggle(6).delayed(30))).on(1).touchTarget();
    clip.add(food).during(2, reached).play(motion::wiggle(10, 14));
    clip.add(animal).during(2, reached).at(start).play(motion::leapBy(beside - start, 90, leapFrames));
    clip.add(animal.flipped())
        .from(reached + 1)
        .at(beside)
        .play(motion::leapBy(start - beside, 70, leapFrames), reached + 1);
    clip.add(starBurst(110)).from(reached).at(food.bounds().centre());
    clip.add(food)
        .from(reached + 1)
        .play(tumble({.at = basketMiddle - place - Point{0, 20}, .scale = 0.7, .turn = -30}, 200, leapFrames),
            reached + 1);
    return clip.label(reached, "PS_toss").stopAt(1).stopAtEnd().solid();
}

Game makeGame(Level& level)
{
    const auto errand = level.cycle(errands());
    const int count = errand.count + static_cast<int>(errand.decoys.size());
    const auto animal = pet(errand.animal).art().scaled(0.52);
    const auto patch = errand.patch(count);
    const auto food = withRim(unpicked(errand), 4).standingOn({});
    const auto hamper = basket({220, 130}).labelled(unpicked(errand));
    auto places = level.random.shuffled(patch.places);
    // The animal comes from the left, and must pass in front of the food that it leaves.
    std::ranges::sort(places.begin(), places.begin() + errand.count, {}, &Point::x);

    Scene scene;
    scene.add(patch.behind);
    scene.add(groundShadow(200)).at(home);
    scene.add(shadowUnder(hamper.front)).at(basketMiddle);
    Clip target;
    target.add(hamper.whole()).play(motion::squash(0.16, 12));
    target.add(starBurst(170, 12)).from(2).at(hamper.mouth);
    scene.add("_target", target.stopAt(1)).at(basketMiddle);
    // Decoys take the places after the food: with 4 apples and 2 toys, the apples have places 0 to
    // 3 and become obj1 to obj4, while the toys are objwrong4 and objwrong5.
    for (int index = errand.count; index < count; ++index) {
        const auto decoy = picture(errand.decoys[index - errand.count], foodSide * 0.85).standingOn({});
        scene.add(fmt::format("objwrong{}", index), padded(withRim(decoy, 4))).at(places[index]).touchTarget();
    }
    for (int index = 0; index < errand.count; ++index)
        scene.add(fmt::format("obj{}", index + 1), fetching(animal, food, places[index])).at(places[index]);
    scene.add(patch.inFront).untouchable();
    scene.add("src", idling(animal)).at(home).untouchable();
    // The sort has put the leftmost food first, so the hand points there.
    scene.hand(places.front() + food.bounds().centre());

    // The spacing spreads the heap over 120 whatever the count: 3 pieces stand 60 apart. They sit
    // 44 below the mouth, so that hamper.front, drawn after them, hides their lower parts.
    Art heap;
    for (const auto place : row(errand.count, hamper.mouth + Point{0, 44}, 120.0 / (errand.count - 1)))
        heap += food.fitted(110).standingOn({}).turned(place.x / 4).moved(place);
    Clip closing;
    closing.add(hamper.back + heap + hamper.front).at(basketMiddle);
    closing.add(confetti(380)).from(2).at(home - Point{0, 200});
    closing.add(twinkling({440, 300}, 9)).at(between(home, basketMiddle) - Point{0, 80});
    closing.add(looping(withRim(fill(heart(90), palette::coral), 5), motion::pulse())).at(home - Point{0, 330});
    scene.add("final", closing.stopAtEnd()).hidden().untouchable();

    Game game{
        .className = "TapToPlay_Act",
        .n = errand.count,
        .instruction = "fetch_food",
        .backdrop = errand.backdrop,
        .sounds = {.right = stockSound("boing")},
        .tile = animal + food.fitted(140).standingOn({150, 0}),
        .cast = {errand.animal, errand.food},
    };
    game.setScene(scene);
    return game;
}

}

Recipe gatherers()
{
    return {"gatherers", makeGame};
}

}
