/*
 * Makes one level of the potion game from a table of experiments. makeGame picks the experiment,
 * has ingredientsFor choose the vessels and their places, completes the Potion, and then fills the
 * scene from back to front: the pot, the bar, the base, the vessels and the spoon. An ingredient's
 * number runs through it all, as it decides the vessel's shape, the names of its clips and the
 * frame on which pouring starts. Places are scene coordinates, which pouring turns into
 * coordinates about the vessel's home.
 */
#include "games/Game.h"
#include "games/drag/potions/Cauldron.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "shared/Hands.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// Bottles and jars are emptied into a pot, which is stirred until a surprise comes out.

namespace content {

namespace {

using namespace sketch;

struct Experiment {
    Backdrop place;
    // What the jars hold.
    Names bits;
    // Needs at least one name, since the tile shows the first. The names also become the game's
    // cast.
    Names surprises;
};

// Each row needs two bits: the first goes into jar 2 and onto the pot as its emblem, the second
// into jar 3.
std::vector<Experiment> experiments()
{
    using enum Backdrop;
    return {
        {Lab, {"star", "heart"}, {"unicorn", "dragon", "rainbow", "butterfly"}},
        {Garden, {"leaves", "raindrop"}, {"sunflower", "tulip", "rose", "hibiscus"}},
        {Playroom, {"block", "star"}, {"teddy-bear", "robot", "rubber-duck", "spinning-top"}},
        {Beach, {"shell", "starfish"}, {"octopus", "dolphin", "crab", "tropical-fish"}},
        {Kitchen, {"strawberry", "candy"}, {"cupcake", "ice-cream", "doughnut", "lollipop"}},
        {Night, {"star", "moon"}, {"rocket", "alien", "planet", "flying-saucer"}},
        {Farm, {"corn", "clover"}, {"chick", "pig", "sheep", "cow"}},
        {Lab, {"gear", "lightning"}, {"robot", "light-bulb", "helicopter", "magnet"}},
        {Snow, {"snowflake", "ice-cube"}, {"snowman", "penguin", "seal"}},
        {Forest, {"acorn", "maple-leaf"}, {"owl", "fox", "hedgehog", "squirrel"}},
        {Party, {"candy", "heart"}, {"gift", "cake", "balloon", "pinata"}},
        {Jungle, {"banana", "leaves"}, {"parrot", "monkey", "tiger", "frog"}},
        {Workshop, {"bolt", "wheel"}, {"car", "train", "tractor", "fire-engine"}},
        {Desert, {"egg", "bone"}, {"dinosaur", "t-rex", "turtle", "crocodile"}},
        {Stage, {"bell", "star"}, {"drum", "trumpet", "guitar", "maracas"}},
        {Meadow, {"blossom", "clover"}, {"ladybug", "bee", "snail", "caterpillar"}},
        {Savanna, {"sun", "peanut"}, {"lion", "elephant", "giraffe", "zebra"}},
        {Lab, {"gem", "coin"}, {"crown", "trophy", "castle", "magic-wand"}},
    };
}

// In the order in which they join the shelf.
constexpr std::array ingredientNumbers{1, 2, 5, 4, 3};
constexpr Size vesselSize{108, 124};
constexpr double shelfLine = 322;
constexpr Point spoonHome{340, 100};
constexpr int barFrames = 36;

// The number runs from 1 to 5 and is not the position in the list: the third ingredient added has
// number 5.
struct Ingredient {
    int number;
    Color color;
    // Empty for a bottle of liquid.
    Art bit;
    // The middle of the vessel, in scene coordinates.
    Point home;
};

// The frame of the pouring at which the class plays its sound.
int pourFrame(int game, int ingredient)
{
    // The game counts from 1 here. In game 4, ingredient 4 starts on frame 22 and ingredient 5 on
    // frame 11. No result may be below 11, because pouring waits for firstDrop - 11 frames.
    const bool isSlowGame = game == 1 || game == 4;
    return isSlowGame && (ingredient == 1 || ingredient == 4) ? 22 : 11;
}

// Vessels are centred on the origin and open at the top.

Art glassware(const Path& glass, const Art& contents)
{
    // The outline comes last, so that it covers the cut edge of the contents.
    return fill(glass, rgb(0xf2fbff)) + clipped(contents, glass) + line(glass, rgb(0x8fa8c8), 5);
}

Art bottle(const Ingredient& ingredient)
{
    const auto neck = rect({-15, -56, 30, 50});
    const std::array bodies{
        circle({0, 14}, 45), roundedPolygon({{0, -54}, {58, 59}, {-58, 59}}, 16), heart(100).moved({0, 14})};
    // The liquid begins at y = -36 while the neck begins at -56, which leaves the top of the neck
    // empty.
    const auto liquid = box({-60, -36, 120, 100}, ingredient.color) + disc({-14, 26}, 7, palette::white.withAlpha(0.6))
        + disc({12, 14}, 5, palette::white.withAlpha(0.6)) + disc({8, 40}, 4, palette::white.withAlpha(0.6));
    // Integer division gives each bottle its own body: numbers 1, 4 and 5 lead to 0, 1 and 2,
    // which are the round, the three-cornered and the heart-shaped one.
    return glassware(unite(neck, bodies.at((ingredient.number - 1) / 2)), liquid)
        + box({-23, -62, 46, 14}, ingredient.color.darker(0.15), 7);
}

Art jarOf(const Ingredient& ingredient)
{
    Art heap;
    // The x of each place serves as the angle too, so the three bits lean by 0, -20 and 21
    // degrees.
    for (const Point place : {Point{0, -14}, {-20, 30}, {21, 28}})
        heap += ingredient.bit.turned(place.x).moved(place);
    return glassware(roundedRect({-46, -50, 92, 109}, 22), heap) + box({-42, -62, 84, 16}, ingredient.color, 8);
}

Art vesselOf(const Ingredient& ingredient)
{
    return ingredient.bit.isEmpty() ? bottle(ingredient) : jarOf(ingredient);
}

// It starts and ends at the ingredient's home, which is its origin.
Clip pouring(const Ingredient& ingredient, int firstDrop)
{
    constexpr int flowFrames = 20;
    constexpr int fallFrames = 7;
    constexpr double fall = 128;
    constexpr double tilt = -118;
    // The clip's origin is the vessel's home, so for a home at (0, 260) the splash lies at (10,
    // -322) and the spout 128 higher, at (10, -450).
    const Point splash = cauldronMouth - ingredient.home;
    const Point spout = splash - Point{0, fall};
    // Puts the vessel's opening, not its middle, on the spout. The opening is 62 above the middle,
    // 74.4 once enlarged by 1.2, and the tilt swings it from -90 to -208 degrees; taking that
    // offset from the spout gives the middle.
    const Pose tipped{.at = spout - polar(vesselSize.height / 2 * 1.2, tilt - 90), .scale = 1.2, .turn = tilt};
    const Pose upright{.at = tipped.at, .scale = 1.2};

    Clip clip;
    // The puddle and the first burst wait for the first drop to arrive: with firstDrop 11 they
    // start on frame 18.
    const int landing = firstDrop + fallFrames;
    clip.add(fill(ellipse({230, 54}), ingredient.color))
        .at(splash + Point{0, 5})
        .from(landing)
        .play(Motion({.scale = 0.1}).to(flowFrames, {}, Ease::Out).to(6, {.alpha = 0}), landing);
    const auto drop = ingredient.bit.isEmpty() ? oval({}, {24, 46}, ingredient.color) : ingredient.bit;
    // Drops start over a span of 17 frames. A bottle lets one go on each frame, which looks like a
    // stream; a jar lets a bit go on every fourth, five in all.
    for (int start = firstDrop; start < firstDrop + flowFrames - 3; start += ingredient.bit.isEmpty() ? 1 : 4)
        clip.add(drop)
            .at(spout + Point{0, 14})
            .during(start, start + fallFrames)
            .play(motion::slideBy({0, fall - 24}, fallFrames, Ease::In), start);
    for (int start : {landing, landing + 9})
        clip.add(burst(80, {fill(circle(9), ingredient.color), sparkle(13)}, 8, 10)).at(splash).from(start);
    // Added last, so that the drops come out from behind it. From frame 1 the steps 6 + (firstDrop
    // - 11) + 4 bring it to its full tilt exactly on firstDrop. It stays tipped for 20 frames,
    // longer than drops are released, and is home 12 frames later. A change to one of these
    // lengths has to be matched in the wait.
    clip.add(vesselOf(ingredient))
        .play(Motion()
                  .to(6, upright, Ease::Out)
                  .wait(firstDrop - 11)
                  .to(4, tipped)
                  .wait(flowFrames)
                  .to(4, upright)
                  .to(8, {}));
    return clip;
}

void addIngredients(Scene& scene, const std::vector<Ingredient>& ingredients, int game)
{
    int place = 0;
    // All the plates go in before the first vessel, so that a vessel on its way passes in front of
    // every plate. They are numbered by position, the vessels by ingredient number, so p3 lies
    // under obj5.
    for (const auto& ingredient : ingredients)
        scene.add(fmt::format("p{}", ++place), oval({}, {104, 22}, ingredient.color.lighter(0.45)))
            .at(ingredient.home.x, shelfLine);
    for (const auto& ingredient : ingredients) {
        Clip clip;
        clip.add(padded(vesselOf(ingredient), vesselSize.width)).on(1);
        // The number is written twice: ingredient 5 pours in obj55, inside obj5.
        clip.add(fmt::format("obj{0}{0}", ingredient.number), pouring(ingredient, pourFrame(game, ingredient.number)))
            .on(2);
        scene.add(fmt::format("obj{}", ingredient.number), clip.stopAt(1).solid())
            .at(ingredient.home)
            .touchTarget()
            .apartFrom("mixture");
    }
}

// The tray and the stand on which the spoon hangs, which slide away together.
Art baseOf(Color color)
{
    // Drawn about the spoon's home, so that the hook follows when spoonHome changes.
    const auto stand = groundShadow(150).moved({44, 72})
        + stroke("M78 60 V-206 q0 -26 -26 -26 q-20 0 -20 22 v20", palette::grey.darker(0.15), 10)
        + box({-8, 50, 116, 24}, color, 12);
    return tray({690, 150}).moved({0, 266}) + stand.moved(spoonHome);
}

void addSpoon(Scene& scene)
{
    // The class stops the scene's own children, so what is to keep moving lies one clip deeper.
    const auto spoon = still(looping(padded(withRim(woodenSpoon().turned(10), 5), 130), motion::wiggle(3).wait(40)));
    scene.add("spoon", spoon).at(spoonHome).touchTarget().apartFrom("mixture");
}

Clip progressBar(Color color)
{
    constexpr Size track{440, 44};
    Clip filling;
    // The full-width strip slides in from the left behind the mask. It starts at 24 - 440 = -416,
    // so a stub of 24 already shows, and it arrives after 34 of the 36 frames.
    filling.add(fill(roundedRect(track, 22), color))
        .play(Motion({.at = {24 - track.width, 0}}).to(barFrames - 2, {}, Ease::Linear));
    filling.mask(roundedRect(track, 22)).lasts(barFrames);

    Clip bar;
    bar.add(tray({track.width + 28, track.height + 28}) + fill(roundedRect(track, 22), color.lighter(0.8)));
    // Held on its first frame until it is told to play.
    bar.add("loadingBar", filling.stopAt(1));
    bar.add(withRim(picture("gift", 84), 6)).at(track.width / 2 + 20, -6);
    return bar;
}

// Chooses four or five ingredients. The fifth is number 3, so the second jar, and with it the
// experiment's second bit, appears only on a shelf of five.
std::vector<Ingredient> ingredientsFor(Level& level, const Experiment& experiment)
{
    const int count = level.ramp(4, 5);
    const auto colors = level.random.sample(palette::rainbow, count);
    // Vessels stand with their foot on shelfLine, which puts their middle at 322 - 62 = 260. Five
    // at a spacing of 130 take up 628 and four at 160 take up 588; both fit the tray of 690.
    const auto homes = row(count, {0, shelfLine - vesselSize.height / 2}, count == 5 ? 130 : 160);
    // A derangement leaves nothing at its own index, so ingredient i does not stand at place i.
    const auto homeOf = level.random.derangement(count);
    std::vector<Ingredient> ingredients;
    for (int index = 0; index < count; ++index) {
        // Ingredients 2 and 3 are jars: the class has the sound of running water only for the others.
        const int number = ingredientNumbers[index];
        const auto bit = number == 2 || number == 3 ? picture(experiment.bits.at(number - 2), 48) : Art();
        ingredients.push_back({number, colors[index], bit, homes[homeOf[index]]});
    }
    return ingredients;
}

Game makeGame(Level& level)
{
    // Counts from 1, as pourFrame and the game's name expect.
    const int number = level.index + 1;
    const auto experiment = level.cycle(experiments());
    const auto ingredients = ingredientsFor(level, experiment);
    constexpr std::array paints{palette::violet, rgb(0x35b4a8), palette::coral, rgb(0x5577d9), palette::orange};
    constexpr std::array brews{rgb(0x7ee05a), palette::pink, palette::sky, palette::sun, rgb(0xb48cff)};
    using enum Pot::Shape;
    const Pot pot{
        level.cycle(std::array{Cauldron, Flask, Tub, Beaker}), level.cycle(paints), picture(experiment.bits.front())};
    Potion potion{.pot = pot, .brew = level.cycle(brews), .scientist = level.index};
    // Has to be done before brewing and cauldronPicture, which both read the surprises.
    for (const auto& name : experiment.surprises)
        potion.surprises.push_back(picture(name));

    Scene scene;
    // The clip is drawn about the liquid's surface, so it must lie at cauldronMouth for the drops
    // of pouring to hit it.
    scene.add("mixture", brewing(potion)).at(cauldronMouth);
    scene.add("cmpBar", progressBar(potion.brew.darker(0.05))).at(0, 262).hidden().untouchable();
    scene.add("base", baseOf(pot.color));
    addIngredients(scene, ingredients, number);
    addSpoon(scene);
    // Shows the first move, from ingredient 1 to the pot.
    scene.hand(ingredients.front().home, cauldronMouth);
    scene.mark("_startPt1", cauldronMouth + Point{-90, -30});
    scene.mark("_endPt1", cauldronMouth + Point{110, -70});
    scene.add("hand_exp1", tapHand()).hidden().untouchable();

    Game game{
        .className = "MysticalMixing",
        .name = fmt::format("MysticalMixing{:02}", number),
        .n = static_cast<int>(ingredients.size()),
        .instruction = "mix_a_potion",
        .backdrop = experiment.place,
        .hand = Hand::Drag,
        .tile = cauldronPicture(potion),
        .cast = experiment.surprises,
    };
    game.setScene(scene);
    return game;
}

}

Recipe littleScientist()
{
    return {"potions", makeGame};
}

}
