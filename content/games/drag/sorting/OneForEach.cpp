/*
 * Builds a level in which the places of a row take one gift each. makeGame picks a round from the
 * table, works out how many places and things there are, and lets placeOf draw one of three kinds
 * of place according to the task. A place is a clip of two frames, free and then filled, and the
 * stops on these frames decide which of them is seen. The shelter goes into the scene first and
 * stands behind the row; addObjects then gets the gifts, a possible stranger and the names of the
 * places.
 */
#include "games/StockSound.h"
#include "games/cast/Pets.h"
#include "games/drag/placing/Placing.h"
#include "games/drag/sorting/FarmBuildings.h"
#include "games/drag/sorting/Gathering.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// On the farm everyone gets one: a meal for each animal, a seedling for each bed, an egg for each nest.

namespace content {

namespace {

using namespace sketch;

// The order matters: makeGame uses the value as an index into its list of instructions.
enum class Task { Feed, Plant, Hatch };

// `takers` must have at least one name, since placeOf divides by their number and makeGame reads
// the first.
struct Round {
    Task task;
    Backdrop backdrop;
    // What the child gives.
    const char* gift;
    // The pets who eat it, or the pictures that come of it; they take turns along the row.
    Names takers;
    const char* sound;
};

const std::vector<Round> rounds{
    {Task::Feed, Backdrop::Meadow, "carrot", {"rabbit"}, "chew"},
    {Task::Plant, Backdrop::Farm, "seedling", {"sunflower"}, "slide_up"},
    {Task::Feed, Backdrop::Garden, "corn", {"pig"}, "pig"},
    {Task::Hatch, Backdrop::Meadow, "egg", {"chick"}, "chick"},
    {Task::Feed, Backdrop::Farm, "apple", {"sheep"}, "sheep"},
    {Task::Plant, Backdrop::Meadow, "seedling", {"carrot", "corn", "broccoli"}, "slide_up"},
    {Task::Feed, Backdrop::Garden, "bone", {"dog", "puppy"}, "dog"},
    {Task::Plant, Backdrop::Farm, "seedling", {"tulip", "rose", "daisy"}, "magic"},
    {Task::Feed, Backdrop::Meadow, "grass", {"cow", "sheep", "rabbit"}, "chew"},
    {Task::Hatch, Backdrop::Farm, "egg", {"chick", "duck", "goose"}, "crack"},
    {Task::Plant, Backdrop::Garden, "seedling", {"pumpkin", "lettuce", "tomato", "eggplant"}, "slide_up"},
    {Task::Feed, Backdrop::Farm, "corn", {"pig", "mouse", "cow", "sheep", "rabbit"}, "chew"},
    {Task::Plant, Backdrop::Meadow, "seedling", {"strawberry", "sunflower", "pepper"}, "magic"},
    {Task::Feed, Backdrop::Garden, "fish", {"cat"}, "cat"},
};

// Each place is drawn 200 wide and stands on the origin. It is free on frame 1 and filled on frame 2.

Clip hungryAnimal(const Pet& animal, const Art& meal, int index)
{
    constexpr Point wish{26, -322};
    // The colour moves on by four for each place and starts over at the end of the rainbow, so
    // `index` may be as large as it likes but not negative.
    const auto dish = bowl({112, 48}, palette::rainbow[index * 4 % palette::rainbow.size()]).moved({0, -24});
    constexpr Point paws{0, -22};
    constexpr double scale = 0.5;
    const auto hearts
        = fill(heart(46).moved({-26, 6}), palette::coral) + fill(heart(30).moved({24, -14}), palette::pink);

    Clip clip;
    clip.add(groundShadow(170)).at(paws);
    clip.add(animal.idle()).at(paws).scaled(scale).on(1);
    clip.add(animal.joyful()).at(paws).scaled(scale).on(2);
    clip.add(thoughtBubble({124, 98}, {-16, 68}) + meal.fitted(66)).at(wish).on(1);
    clip.add(idling(hearts, index)).at(wish + Point{0, 16}).on(2);
    // The meal is added between the two halves of the bowl, so the front half hides its lower
    // part.
    clip.add(dish.back);
    clip.add(playingOnce(withRim(meal.fitted(70), 3), settling())).at(dish.mouth - Point{0, 18}).on(2);
    clip.add(dish.front);
    return clip;
}

// `gift` waits a moment, and gives way to what comes of it. Both stand on the origin.
Clip turningInto(const Art& gift, const Motion& waiting, const Art& outcome)
{
    // The change comes as soon as `waiting` has run out. If that takes 16 frames, the gift is
    // there on 1 to 16 and the outcome from 17. The growth has to be given the same starting frame
    // as the outcome.
    const int change = waiting.frames();
    Clip clip;
    clip.add(gift).during(1, change).play(waiting);
    clip.add(looping(outcome, motion::bounce(12, 10).wait(24)))
        .from(change + 1)
        .play(Motion({.scale = 0.4}).to(12, {}, Ease::Back), change + 1);
    // Without this stop the clip would begin again with the gift.
    return clip.stopAtEnd();
}

Clip gardenBed(const Art& crop, const Art& seedling)
{
    constexpr Point soil{0, -66};
    const auto bed = crate({190, 84}).moved({0, -42});
    const auto young = seedling.fitted(104).standingOn({});
    const auto leaves = mirrored(shape("M0 0 q10 -56 84 -52 q-14 52 -84 52 z", palette::leaf.darker(0.15)));
    const auto grown = leaves + withRim(crop.fitted(Size{160, 200}), 3).standingOn({0, -8});

    Clip clip;
    clip.add(shadowUnder(bed.front) + bed.back);
    clip.add(awaiting(withRim(young, 3))).at(soil).on(1);
    clip.add(turningInto(young, motion::squash(0.15, 8), grown)).at(soil).on(2);
    clip.add(looping(picture("butterfly", 54), motion::drift({24, -16}, 40))).at(56, -262).on(2);
    // The soil comes after the plants and covers their feet, so they grow out of it. The front of
    // the crate then covers the near edge of the soil.
    clip.add(oval(soil, {170, 50}, palette::brown.darker(0.25)) + bed.front);
    return clip;
}

Clip strawNest(const Art& hatchling, const Art& egg)
{
    constexpr Point hollow{0, -44};
    constexpr Color straw = rgb(0xf0c060);
    const auto laid = egg.fitted(118).standingOn({});
    const auto wall = shape("M-96 -72 q96 34 192 0 q-4 72 -96 72 t-96 -72 z", straw)
        + stroke("M-98 -70 q98 34 196 0 M-78 -42 q50 20 104 10 M-20 -14 q50 4 92 -26", straw.darker(0.22), 6);

    Clip clip;
    clip.add(shadowUnder(wall) + oval({0, -70}, {190, 50}, straw.darker(0.35)));
    clip.add(placing::ghostOf(laid)).at(hollow).on(1);
    clip.add(turningInto(laid, motion::wiggle(12, 12), hatchling.fitted(156).standingOn({}))).at(hollow).on(2);
    // The wall is last, so the egg sits in the nest. Its edge dips to about -55 in the middle,
    // while the egg and the hatchling reach down to -44.
    clip.add(wall);
    return clip;
}

Clip placeOf(const Round& round, int index)
{
    // Takers start over when the row is longer than their list: chick, duck and goose in five
    // places give chick, duck, goose, chick, duck.
    const auto& taker = round.takers[index % round.takers.size()];
    const auto gift = picture(round.gift);
    auto clip = round.task == Task::Feed ? hungryAnimal(pet(taker), gift, index)
        : round.task == Task::Plant      ? gardenBed(picture(taker), gift)
                                         : strawNest(picture(taker), gift);
    // This stop holds a filled place. The one on the free frame is left to makeGame, which adds it
    // only where a gift is still to come.
    return clip.stopAt(2).solid();
}

// The row stands in it. A rooster keeps watch over the nests.
Clip shelter(Task task, double width, Color paint)
{
    const Size size{width, task == Task::Hatch ? 290.0 : task == Task::Plant ? 350.0 : 370.0};
    Clip clip;
    clip.add(task == Task::Plant ? greenhouse(size) : stable(size, paint));
    if (task == Task::Hatch)
        clip.add(looping(picture("rooster", 140).standingOn({}), motion::squash(0.1, 10).wait(40)))
            .at(onRoof(size, 0.7));
    return clip;
}

// Points down at the origin.
Clip bobbingArrow()
{
    return looping(withRim(arrow(70, palette::coral).turned(90), 5).standingOn({}), motion::bob(16, 20));
}

Game makeGame(Level& level)
{
    constexpr std::array instructions{"one_meal_each", "one_seedling_each", "one_egg_each"};
    constexpr std::array paints{palette::red, palette::sky, palette::leaf, palette::coral};
    const auto& round = level.cycle(rounds);
    const int count = level.ramp(2, 5);
    // In some early games the last place has been served already, which shows what to do.
    const int shown = count + (level.index % 4 == 1 && count < 4);
    // The row has 930 units to share, but places are never more than 380 apart. Two places get
    // 380, three get 310 and five get 186.
    const double step = std::min(380.0, 930.0 / shown);
    // Dividing by 212 leaves a small gap between places that are 200 wide: with a step of 186 the
    // scale is about 0.88 and a place about 175 wide. Short rows meet the upper limit instead,
    // which is lower for animals.
    const double scale = std::min(step / 212, round.task == Task::Feed ? 1.22 : 1.6);

    // The later games have one thing too many: a gift to spare, or something that nobody wants.
    const bool hasExtra = level.index >= 4;
    // From index 4 on, each multiple of three brings a spare gift, so 6 and 9 do; the other levels
    // get a stranger. It is one or the other, never both.
    const bool hasSpare = hasExtra && level.index % 3 == 0;
    const Items gifts(count + hasSpare, itemNamed(round.gift));
    Items strangers;
    if (hasExtra && !hasSpare)
        strangers.push_back(itemNamed(level.random.pick(Names{"boot", "soccer-ball", "teddy-bear", "umbrella"})));
    // Gifts and strangers together come to this number in either case, because `hasExtra` adds
    // exactly one thing.
    const auto waiting = onGround(count + hasExtra);

    Scene scene;
    scene.add(shelter(round.task, std::min(930.0, step * shown + 40), level.cycle(paints)))
        .at(0, waiting.footLine)
        .untouchable();
    Names places;
    const auto feet = row(shown, {0, waiting.footLine}, step);
    for (int index = 0; index < shown; ++index) {
        auto place = placeOf(round, index);
        places.push_back(fmt::format("container_{}", index + 1));
        // An open place waits on its free frame. One that has been served already goes without
        // that stop and shows the filled frame; it stands in the row, but `n` does not count it.
        scene.add(places.back(), index < count ? place.stopAt(1) : still(place)).at(feet[index]).scaled(scale);
    }
    // The arrow hangs over the first place only, at a height that grows with the scale: 186 units
    // at scale 1, about 298 at 1.6.
    if (round.task != Task::Feed)
        scene.add("feedArrow", bobbingArrow()).at(feet.front() - Point{0, 186 * scale}).untouchable();

    const auto& first = round.takers.front();
    const auto hero = (round.task == Task::Feed ? pet(first).art() : picture(first)).fitted(100);
    Game game{
        .className = "OneToOne_Act",
        .n = count,
        .instruction = instructions.at(static_cast<size_t>(round.task)),
        .backdrop = round.backdrop,
        .hand = Hand::Drag,
        .sounds = {.right = stockSound(round.sound)},
        .tile = hero + withRim(picture(round.gift, 56), 3).moved({-50, 28}),
        .cast = addObjects(scene, gifts, strangers, waiting, places, feet.front() - Point{0, 90}, level.random),
    };
    // The takers are drawn inside the places and are not among the things handed to addObjects, so
    // their names are added here.
    game.cast.insert(game.cast.end(), round.takers.begin(), round.takers.end());
    game.setScene(scene);
    return game;
}

}

Recipe oneForEach()
{
    return {"one_each", makeGame};
}

}
