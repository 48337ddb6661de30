/*
 * Builds the drag game in which a cook asks for the ingredients of a dish and the child drops them
 * into a pot, bowl or blender. makeGame() picks a dish, and the order of its ingredient list is
 * the thread through the scene: the requests in the bubble, the frames of filling(), the ticks of
 * recipeCard() and the item numbers of pantry() all follow it. Pot, card and bubble stop on frame
 * 1 until they are moved on, so their frame numbers must stay in step.
 */
#include "games/Game.h"
#include "games/StockSound.h"
#include "games/puzzle/finding/Choices.h"
#include "games/puzzle/finding/Cookware.h"
#include "games/puzzle/finding/Requests.h"
#include "kit/Buttons.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

#include <fmt/core.h>

// The cook asks for one ingredient after another, and the child brings them from the tray to the pot.

namespace content {

namespace {

using namespace finding;

struct Dish {
    // A function and not finished cookware, because the colour of the ware is known only once
    // makeGame() has the level.
    Cookware (*madeIn)(const Names&, Color food, Color ware);
    Color color;
    Names ingredients;
    // It lies on the tray too, and is never asked for.
    std::string spare;
};

const std::vector<Dish>& allDishes()
{
    constexpr Color greens = rgb(0x8fdc6a);
    constexpr Color cream = rgb(0xfffaf0);
    // Pot, bowl and blender take turns, and the twelve venues below are laid out in the same
    // threes, so add or remove dishes three at a time. No spare is among the ingredients of its
    // own dish, or the tray would hold the same thing twice.
    static const std::vector<Dish> dishes{
        {soupPot, rgb(0xffa347), {"carrot", "potato"}, "grapes"},
        {saladBowl, greens, {"tomato", "cucumber"}, "banana"},
        {blender, rgb(0xff9db5), {"strawberry", "banana"}, "broccoli"},
        {soupPot, rgb(0xf4644f), {"tomato", "onion", "pepper"}, "lemon"},
        {saladBowl, cream, {"apple", "grapes", "orange"}, "peas"},
        {blender, rgb(0xa98be8), {"blueberries", "milk", "honey"}, "tomato"},
        {soupPot, rgb(0xa9d86a), {"broccoli", "cheese", "potato"}, "cherries"},
        {saladBowl, greens, {"corn", "carrot", "lettuce"}, "strawberry"},
        {blender, rgb(0xffd04d), {"pineapple", "mango", "coconut", "ice-cube"}, "eggplant"},
        {soupPot, rgb(0xff9a3d), {"pumpkin", "peas", "butter", "salt"}, "blueberries"},
        {saladBowl, cream, {"watermelon", "kiwi", "blueberries", "banana"}, "onion"},
        {blender, rgb(0xa5e07a), {"kiwi", "pear", "banana", "milk"}, "mushroom"},
        {soupPot, rgb(0xe8cfa6), {"mushroom", "onion", "milk", "peas", "salt"}, "watermelon"},
        {saladBowl, greens, {"cheese", "olive", "tomato", "onion", "cucumber"}, "cherries"},
        {blender, rgb(0xff6f8e), {"cherries", "grapes", "ice-cube", "watermelon", "lemon"}, "potato"},
        {soupPot, rgb(0xffdc6b), {"corn", "drumstick", "carrot", "peas", "salt"}, "strawberry"},
        {saladBowl, cream, {"peach", "cherries", "pear", "pineapple", "grapes", "kiwi"}, "mushroom"},
        {blender, rgb(0xffab5c), {"orange", "apple", "ice-cube", "lemon", "carrot", "honey"}, "broccoli"},
        {soupPot, rgb(0xd9704f), {"beans", "pepper", "tomato", "onion", "corn", "chili"}, "pear"},
        {saladBowl, greens, {"avocado", "egg", "tomato", "corn", "lettuce", "lemon"}, "chocolate"},
        {blender, rgb(0xb98460), {"chocolate", "banana", "milk", "peanut", "cherries", "ice-cube", "cookie"}, "pepper"},
        {soupPot, rgb(0xef8354), {"eggplant", "carrot", "broccoli", "potato", "tomato", "peas", "salt"}, "lollipop"},
        {saladBowl, greens, {"pepper", "carrot", "mushroom", "cheese", "peas", "tomato", "egg"}, "cupcake"},
        {blender, rgb(0xf08ad0), {"grapes", "strawberry", "peach", "kiwi", "blueberries", "banana", "milk"}, "corn"},
    };
    return dishes;
}

// In step with the dishes: soup is for home or a camp, salad is made where it grows, and smoothies are for a day out.
constexpr std::array venues{Backdrop::Kitchen, Backdrop::Garden, Backdrop::Beach, Backdrop::Snow, Backdrop::Farm,
    Backdrop::Party, Backdrop::Kitchen, Backdrop::Meadow, Backdrop::Jungle, Backdrop::Forest, Backdrop::Shop,
    Backdrop::Fair};

// worktop() paints from this height down and cook() cuts both states of the child off at it, so
// the cook stays behind the table if it is moved.
constexpr double worktopEdge = 44;
constexpr Point potCentre{122, 22};
constexpr Point trayCentre{0, 268};
constexpr double ingredientSide = 108;
// Five in a row get 640 / 5 = 128 units each, which leaves 20 between ingredients of 108.
constexpr int mostInOneSet = 5;
constexpr int fallFrames = 12;

Art worktop(Color color)
{
    const auto cloth = color.lighter(0.6);
    const Rect top{-widestStage / 2, worktopEdge, widestStage, stageHeight / 2 - worktopEdge};
    const auto check = palette::white.withAlpha(0.34);
    return sketch::box(top, cloth)
        + sketch::repeated(sketch::box({top.x, top.y + 44, top.width, 40}, check), 4, {0, 76})
        + sketch::repeated(sketch::box({top.x + 24, top.y, 48, top.height}, check), 18, {96, 0})
        + sketch::box({top.x, top.y, top.width, 12}, color.lighter(0.45));
}

// Seen down to the worktop.
Asker cook(int variant)
{
    auto asker = childAs("cook", variant, {-366, 128}, 0.66);
    const auto aboveWorktop = rect({-600, -stageHeight / 2, 500, stageHeight / 2 + worktopEdge});
    asker.waiting.mask(aboveWorktop);
    asker.cheering.mask(aboveWorktop);
    asker.bubble = {-130, -172};
    asker.tip = {-276, -56};
    return asker;
}

// Frame k + 1 has k ingredients in it; the frames after that cook the dish and serve it.
Clip filling(const Cookware& ware, const Asker& asker)
{
    const int count = static_cast<int>(ware.contents.size());
    // The last ingredient must be seen to land, or the recipe card misses its tick.
    const int cookingStart = count + 4 + fallFrames;
    Clip clip;
    // The carrier stands at potCentre, so taking that away puts the cheering cook where the
    // waiting one was in the scene.
    clip.add(asker.cheering).at(-potCentre).from(count + 1);
    clip.add(ware.back);
    for (int index = 0; const auto& [art, place] : ware.contents) {
        // Three ingredients arrive on frames 2, 3 and 4. The first two lie still from frames 3 and
        // 4 on; the last falls from frame 4 to 18 and lies still from 19, where the cooking
        // starts.
        const int arrives = index + 2;
        const int settles = ++index == count ? cookingStart : arrives + 1;
        clip.add("items", onCue(art, motion::dropIn(130, fallFrames))).at(place).during(arrives, settles - 1);
        // index has already gone up by one here. Its remainder starts neighbours one or two frames
        // apart, so they are not stirred as one lump.
        clip.add(art).at(place).from(settles).play(ware.stirring, cookingStart + index % 3);
    }
    auto cooking = ware.cooking;
    clip.add(cooking.stopAtEnd()).from(cookingStart);
    // Added after the contents, so that it covers them and they seem to lie inside.
    clip.add(ware.front);

    const int serving = cookingStart + Cookware::cookingFrames - 12;
    const Point table = Point{-196, 70} - potCentre;
    clip.add(shadowUnder(ware.served) + ware.served).at(table).from(serving).play(motion::popIn(), serving);
    clip.add(twinkling({220, 200})).at(table).from(serving);
    return clip.stopAt(1).stopAtEnd();
}

// The dish, and a tick for each ingredient that is in.
Clip recipeCard(const Cookware& ware)
{
    const int count = static_cast<int>(ware.contents.size());
    Clip clip;
    clip.add(sketch::stroke("M0 -95 v-113", palette::brown, 4));
    clip.add(card({132, 190}, palette::white, palette::wood) + ware.served.fitted(96).moved({0, -32})
        + outlined(circle({0, -95}, 9), palette::coral, palette::white, 3));
    // Tick k comes on frame k + 1, the one on which filling() drops ingredient k: the first on 2,
    // the third on 4.
    for (int frame = 2; const auto place : grid(count, 4, {0, 54}, {28, 28})) {
        clip.add(fill(circle(11), palette::grey.lighter(0.4))).at(place);
        clip.add(fill(circle(12), palette::leaf) + glyph(Glyph::Tick, 14)).at(place).from(frame++);
    }
    return clip.stopAt(1);
}

// Its label names the sound with which it goes in. Every one needs a label, since the app keeps the last such sound.
Clip ingredient(const std::string& name, const std::string& usualSound)
{
    // These go before the sound of the cookware: milk is labelled PS_Stock/pour in a pot and a
    // blender alike, while a carrot takes the sound of whatever it goes into.
    static const std::map<std::string, std::string> ownSounds{{"milk", "pour"}, {"honey", "pour"}, {"salt", "rustle"}};
    const auto sound = ownSounds.contains(name) ? ownSounds.at(name) : usualSound;
    return choice(picture(name, ingredientSide)).label(1, "PS_Stock/" + sound);
}

// The holders stay on the origin: the marker is laid on an item's own position, which must be the scene's too.
Clip ingredientSet(const Names& names, int first, int count, const std::string& sound, Random& random)
{
    // Three items stand 170 apart, four 160 and five 128. Only the places are shuffled, so the
    // numbers still follow the recipe while the row does not give the order away.
    const auto places = random.shuffled(row(count, trayCentre, std::min(170.0, 640.0 / count)));
    Clip set;
    for (int index = 0; index < count; ++index) {
        // Numbers run on through both sets: a second set with first = 4 begins at obj5.
        const int number = first + index + 1;
        Clip holder;
        holder.add(fmt::format("objItem{}", number), ingredient(names[number - 1], sound))
            .at(places[index])
            .touchTarget();
        set.add(fmt::format("obj{}", number), holder);
    }
    return set;
}

// The app changes sets when half of all the items, rounded up, have been used.
Clip pantry(const Names& names, const std::string& sound, Random& random)
{
    const int count = static_cast<int>(names.size());
    // Five items stay together, but seven, which are six ingredients and the spare, are split into
    // four and three. The first set is never the smaller, so a tray cut to its width holds both.
    const int inFirst = count <= mostInOneSet ? count : (count + 1) / 2;
    Clip panel;
    panel.add(tray({std::min(170.0 * inFirst, 640.0) + 28, 144})).at(trayCentre);
    panel.add("set_1", ingredientSet(names, 0, inFirst, sound, random));
    if (inFirst < count)
        panel.add("set_2", ingredientSet(names, inFirst, count - inFirst, sound, random)).hidden();
    return panel;
}

Game makeGame(Level& level)
{
    const auto dish = level.cycle(allDishes());
    const auto color
        = std::array{palette::sky, palette::coral, palette::violet, palette::leaf, palette::orange}[level.index % 5];
    const auto ware = dish.madeIn(dish.ingredients, dish.color, color);
    const auto asker = cook(level.index);
    auto onTray = dish.ingredients;
    // Put last, so that the numbers before it match the requests one for one.
    onTray.push_back(dish.spare);

    Scene scene;
    scene.add(worktop(palette::rainbow[(level.index * 5 + 2) % palette::rainbow.size()]));
    scene.add("objScreen2", recipeCard(ware)).at(398, -150).untouchable();
    addRequests(scene, asker, picturesOf(dish.ingredients), level.index % 4 == 3 ? Suspense::Popup : Suspense::None);
    scene.add("carrier", filling(ware, asker)).at(potCentre).untouchable();
    scene.add("panel", pantry(onTray, ware.sound, level.random)).apartFrom("carrier");
    if (level.index % 4 != 2)
        addMarkers(scene, asker, ingredientSide);
    // obj1 is the first ingredient asked for, wherever the shuffle has put it, so the hand is
    // aimed at its bounds. Panel, set and holder all lie on the origin, which makes this centre a
    // point of the scene.
    const auto& firstHolder = scene.child("panel").symbol().clip()->child("set_1").symbol().clip()->child("obj1");
    scene.hand(firstHolder.bounds().centre());

    // n leaves out the spare, which is never used up, whereas the cast names it too.
    Game game{
        .className = "FindGivenObject_ActDrag_Cooking",
        .n = static_cast<int>(dish.ingredients.size()),
        .instruction = ware.instruction,
        .backdrop = level.cycle(venues),
        .hand = Hand::Drag,
        .sounds = {.right = stockSound(ware.sound)},
        .tile = ware.served,
        .cast = onTray,
    };
    game.setScene(scene);
    return game;
}

}

Recipe followTheRecipe()
{
    return {"recipe", makeGame};
}

}
