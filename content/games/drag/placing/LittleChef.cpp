/*
 * Sets a table with an unfinished dish and a tray of ingredients, and ends with the chef and
 * guests celebrating. A function from the menu makes the dish for a round, `sizedForTable` fits it
 * to the table, and from then on `centreOf` gives the point around which the places, the front and
 * the finale are laid. Ingredient numbers count from 1 and tie a piece on the tray to its places.
 * The dish's way decides how ingredients are picked up, and whether badges and order lights
 * appear.
 */
#include "games/Game.h"
#include "games/cast/Audience.h"
#include "games/drag/placing/Dishes.h"
#include "games/drag/placing/Occasion.h"
#include "games/drag/placing/Placing.h"
#include "games/drag/placing/Table.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

// Ingredients wait on a tray and are brought to their places on a dish. Then the guests come.

namespace content {

using namespace placing;
using namespace sketch;

namespace {

// The table top, the skirt and the dish all hang on this point of the front edge.
constexpr Point tableEdge{40, 192};
constexpr Point chefFeet{-354, 216};
constexpr double chefScale = 0.62;
constexpr int finaleFrames = 26;
// Name endings for the places of one ingredient. There are three, as many as an ingredient may
// have; a fourth place would make `at` throw.
constexpr std::array placeEndings{"Target", "Target_1", "Target_2"};

struct Course {
    Dish (*make)(int round);
    // They take turns as the dish comes round again.
    std::array<Backdrop, 3> places;
};

using enum Backdrop;
// The place is picked by the lap, modulo three, so a dish has the same place on its fourth time
// round as on its first.
constexpr Course menu[]{{pizza, {Kitchen, Garden, Fair}}, {cupcakes, {Party, Kitchen, Shop}},
    {skewer, {Meadow, Jungle, Forest}}, {iceCreamBowls, {Shop, Beach, Fair}}, {pancakeFace, {Farm, Kitchen, Playroom}},
    {burger, {Kitchen, Shop, Playroom}}, {doughnuts, {Fair, Party, Shop}}, {gingerbread, {Snow, Playroom, Kitchen}},
    {fruitTart, {Garden, Farm, Meadow}}};
constexpr std::array patterns{
    Table::Pattern::Checks, Table::Pattern::Dots, Table::Pattern::Stripes, Table::Pattern::Dots};
constexpr std::array cloths{palette::coral, palette::sky, palette::orange, palette::violet, palette::leaf};

// A dish that lies flat is foreshortened like the table.
Dish sizedForTable(const Dish& dish)
{
    constexpr double widest = 650;
    constexpr double foreshortening = 0.84;
    // Dishes are shrunk but never enlarged. One that is 720 wide gets a scale of 0.90 across and,
    // seen from above, 0.90 x 0.84 = 0.76 down.
    const double scale = std::min(1.0, widest / dish.under.width());
    return dish.scaled(scale, dish.seen == Dish::Seen::FromAbove ? scale * foreshortening : scale);
}

// As near to the table's front edge as it can be.
Point centreOf(const Dish& dish)
{
    // The lowest point of `under` ends 18 above the edge: if it is 150 below the dish's origin,
    // the centre is at y = 192 - 150 - 18 = 24. The dish must already be sized for the table.
    return tableEdge - Point{0, dish.under.bounds().bottom() + 18};
}

// What the chef stands on to reach the table.
Art stool()
{
    // The seat lies around the origin and the legs below it, so the stool can be put at the chef's
    // feet directly.
    const auto legs = mirrored(stroke("M66 10 L80 118", palette::wood.darker(0.15), 20))
        + stroke("M-72 76 H72", palette::wood.darker(0.15), 12);
    return groundShadow(210).moved({0, 126}) + legs + raised(ellipse({204, 46}), palette::wood);
}

// A fork and a spoon, either side of a dish that leaves room for them.
Art cutleryBeside(const Dish& dish)
{
    constexpr Color metal = rgb(0xaeb4cf);
    // Fork and spoon are centred 300 from the middle, so a dish 500 wide still leaves 50 on either
    // side. A wider one, or one seen from the side, gets none.
    if (dish.seen == Dish::Seen::FromTheSide || dish.under.width() > 500)
        return {};
    const auto handle = stroke("M0 -30 V20", metal, 12) + stroke("M0 24 V96", palette::brown.lighter(0.15), 22);
    const auto fork = stroke("M-19 -100 v44 a19 19 0 0 0 38 0 v-44 M0 -100 V-30", metal, 10) + handle;
    const auto spoon = oval({0, -66}, {56, 76}, metal) + oval({-7, -72}, {18, 34}, metal.lighter(0.55)) + handle;
    return fork.turned(7).moved({-300, 30}) + spoon.turned(-7).moved({300, 30});
}

void addPlaces(Scene& scene, const Dish& dish)
{
    int number = 0;
    for (const auto& ingredient : dish.ingredients) {
        ++number;
        auto empty = ghostOf(ingredient.art);
        // Badges go left for odd numbers and right for even ones, so that those of neighbouring
        // layers in a stack do not cover each other.
        if (dish.way == Dish::Way::InOrder)
            empty += turnBadge(number).moved({number % 2 == 0 ? 194 : -194, 0});
        auto place = looks({empty, settling(ingredient.art)});
        if (dish.hops)
            place.mark("show");
        // The places of one ingredient share its number and differ in the ending, so any of them
        // matches the same piece.
        for (std::size_t index = 0; index < ingredient.places.size(); ++index)
            scene.add(pieceName(number, placeEndings.at(index)), place).at(centreOf(dish) + ingredient.places[index]);
    }
}

Art bowlOf(const Art& ingredient)
{
    const auto cup = bowl({168, 70}, rgb(0xb9b1dc)).moved({0, 28});
    const auto one = ingredient.fitted(72);
    // The portions go between the back and the front of the cup, which makes them lie in it.
    return cup.back + one.moved({0, -30}) + one.turned(-14).moved({-40, -8}) + one.turned(14).moved({40, -8})
        + cup.front;
}

void addIngredient(Scene& scene, const Dish& dish, int number, const Tray& tray, Point home)
{
    const auto& ingredient = dish.ingredients[number - 1];
    // An empty portion means that the ingredient looks the same on the tray as on the dish.
    const auto& art = ingredient.portion.isEmpty() ? ingredient.art : ingredient.portion;
    switch (dish.way) {
    case Dish::Way::FromBowls: {
        // Small enough to reach one place without touching the next.
        constexpr double largestPortion = 120;
        const auto portion = art.width() > largestPortion ? art.fitted(largestPortion) : art;
        // The bowl is the numbered piece and stays put, since it is used again for each place.
        // What travels is the hidden portion below, which starts at the same home under the name
        // ending in `Drag`.
        addPiece(scene, number, home, still(padded(bowlOf(portion))));
        auto& proxy = scene.add(pieceName(number, "Drag"), looks({portion, held(portion, 1)})).at(home).hidden();
        for (std::size_t index = 0; index < ingredient.places.size(); ++index)
            proxy.apartFrom(pieceName(number, placeEndings.at(index)));
        break;
    }
    case Dish::Way::AnyOrder:
        addPiece(scene, number, home, looks({tray.waiting(art), held(art, 1.05)}));
        break;
    case Dish::Way::InOrder:
        // The layer stays packed to the tray's room while it is held, with a rim to lift it out,
        // whereas `AnyOrder` pieces are held slightly enlarged.
        addPiece(scene, number, home, looks({tray.waiting(art), padded(withRim(packed(art, tray.room()), 6))}));
        break;
    }
}

// A lamp hangs over the table: red while the order is being made, and green when it is ready.
void addOrderLights(Scene& scene)
{
    constexpr Point lamp{392, -170};
    // The cords are measured from the lamp, so that after the move they start at the top of the
    // stage. The case is drawn after them and covers their ends.
    scene.add(mirrored(box({38, -stageHeight / 2 - lamp.y, 5, 170}, palette::brown)).moved(lamp)
        + outlined(roundedRect(Rect::around(lamp, {150, 80}), 36), palette::ink, palette::sun, 7));
    scene.add("redLight", signalLamp(palette::red)).at(lamp - Point{33, 0});
    scene.add("greenLight", signalLamp(palette::leaf)).at(lamp + Point{33, 0});
    scene.label(1, "lights");
}

Clip finale(const Dish& dish, const Table& table, const Onlooker& chef, const Clip& guests)
{
    Clip clip;
    // The game leaves the bowls where they are, so the cloth now hangs in front of them.
    clip.add(table.skirt()).at(tableEdge);
    clip.add(stool()).at(chefFeet);
    clip.add(chef.shownCheering());
    // A dish that hops is drawn a second time here, as one piece of food, so that its ingredients
    // jump together.
    if (dish.hops)
        clip.add(looping(dish.food(), motion::bounce(26, 12).wait(6))).at(centreOf(dish));
    // The sparkles cover the dish with its food, since a tall stack can reach well beyond what
    // lies under it.
    clip.add(twinkling((dish.under + dish.food()).bounds().size(), 8)).at(centreOf(dish));
    clip.add(guests);
    clip.add(risingHearts()).at(chef.aboveHead());
    return finaleOf(clip, finaleFrames);
}

Game makeGame(Level& level)
{
    const auto course = level.cycle(menu);
    const auto place = course.places[level.lap(menu) % course.places.size()];
    // The round grows with the level from 0 to `lastRound`, which makes later dishes richer.
    const auto recipe = course.make(level.ramp(0, lastRound));
    // The unscaled recipe is kept as well: the tile shows the dish without the foreshortening of
    // the table.
    const auto dish = sizedForTable(recipe);
    // A flat dish lies 18 from the front edge, which leaves 26 of the extra 44 behind it. A dish
    // seen from the side needs only a fixed strip to stand on.
    const double depth = dish.seen == Dish::Seen::FromAbove ? dish.under.height() + 44 : 150;
    const Table table{depth, level.cycle(cloths), level.cycle(patterns)};
    const auto chef = onlooker(Occasion::Cooking, chefFeet, level.index, chefScale);
    const Tray tray{static_cast<int>(dish.ingredients.size())};
    // Shuffled, so that the order on the tray does not give away the order on the dish.
    const auto homes = level.random.shuffled(tray.homes());
    const bool isInOrder = dish.way == Dish::Way::InOrder;

    Scene scene;
    scene.add("bg", table.top().moved(tableEdge) + (cutleryBeside(dish) + dish.under).moved(centreOf(dish)));
    Clip other;
    other.add(table.skirt()).at(tableEdge);
    other.add(stool()).at(chefFeet);
    other.add(chef.shownWaiting());
    other.add(tray.art() + (isInOrder ? Tray::turnsAbove(homes) : Art()));
    scene.add("other", other);
    if (isInOrder) {
        scene.mark("logo");
        addOrderLights(scene);
    }
    addPlaces(scene, dish);
    // The front of the dish is added after the places and before the pieces: food that has been
    // placed lies behind it, and food in the hand passes before it.
    scene.add(dish.over).at(centreOf(dish));
    for (int number = 1; number <= tray.count; ++number)
        addIngredient(scene, dish, number, tray, homes[number - 1]);
    addFinale(scene, finale(dish, table, chef, audience({326, -180}, place, level.index)));
    // The hand shows the way from the first ingredient's home to the first of its places.
    scene.hand(homes.front(), centreOf(dish) + dish.ingredients.front().places.front());

    Game game{
        .className = "DragDrop_Act_Cooking",
        .instruction = dish.instruction,
        .backdrop = place,
        .hand = Hand::Drag,
        .tile = recipe.under + recipe.food() + recipe.over,
        .cast = {dish.instruction},
    };
    for (const auto& ingredient : dish.ingredients) {
        // What counts is the places, not the ingredients: two ingredients with three places each
        // make 6.
        game.n += static_cast<int>(ingredient.places.size());
        game.cast.push_back(ingredient.name);
    }
    game.setScene(scene);
    return game;
}

}

Recipe littleChef()
{
    return {"little_chef", makeGame};
}

}
