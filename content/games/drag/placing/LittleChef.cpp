#include "games/Game.h"
#include "games/drag/placing/Dishes.h"
#include "games/drag/placing/Onlooker.h"
#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Props.h"

// Ingredients wait on a tray and are brought to their places on a dish.

namespace content {

using namespace placing;

namespace {

constexpr Point dishCentre{74, -44};
constexpr Point chefFeet{-384, 186};
constexpr int finaleFrames = 26;
constexpr std::array placeEndings{"Target", "Target_1", "Target_2"};

struct Course {
    Dish (*make)(int round);
    /// They take turns as the dish comes round again.
    std::array<Backdrop, 3> places;
};

using enum Backdrop;
constexpr Course menu[]{{pizza, {WoodTable, LeafStripes, SkyStripes}}, {cupcakes, {Party, Kitchen, Shop}},
    {skewer, {Picnic, SunStripes, WoodTable}}, {iceCreamBowls, {Shop, Beach, Fair}},
    {pancakeFace, {SkyDots, VioletDots, Picnic}}, {burger, {Kitchen, Shop, Garden}},
    {doughnuts, {CoralDots, WoodTable, SkyDots}}, {gingerbread, {LeafStripes, SkyStripes, CoralDots}},
    {fruitTart, {VioletDots, Picnic, LeafStripes}}};

Art foodOf(Dish const& dish)
{
    Art food;
    for (auto const& ingredient : dish.ingredients) {
        for (auto const place : ingredient.places)
            food += ingredient.art.moved(place);
    }
    return food;
}

void addPlaces(Scene& scene, Dish const& dish)
{
    int number = 0;
    for (auto const& ingredient : dish.ingredients) {
        ++number;
        auto empty = ghostOf(ingredient.art);
        if (dish.way == Dish::Way::InOrder)
            empty += turnBadge(number).moved({number % 2 == 0 ? 194 : -194, 0});
        auto place = looks({empty, settling(ingredient.art)});
        if (dish.hops)
            place.mark("show");
        for (std::size_t index = 0; index < ingredient.places.size(); ++index)
            scene.add(pieceName(number, placeEndings.at(index)), place).at(dishCentre + ingredient.places[index]);
    }
}

Art bowlOf(Art const& ingredient)
{
    auto const cup = bowl({168, 70}, rgb(0xb9b1dc)).moved({0, 28});
    auto const one = ingredient.fitted(72);
    return cup.back + one.moved({0, -30}) + one.turned(-14).moved({-40, -8}) + one.turned(14).moved({40, -8})
        + cup.front;
}

void addIngredient(Scene& scene, Dish const& dish, int number, Tray const& tray, Point home)
{
    auto const& ingredient = dish.ingredients[number - 1];
    auto const& art = ingredient.art;
    switch (dish.way) {
    case Dish::Way::FromBowls: {
        // Small enough to reach one place without touching the next.
        constexpr double largestPortion = 120;
        auto const& loose = ingredient.portion.isEmpty() ? art : ingredient.portion;
        auto const portion = loose.width() > largestPortion ? loose.fitted(largestPortion) : loose;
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
        addPiece(scene, number, home, looks({tray.waiting(art), padded(withRim(packed(art, tray.room()), 6))}));
        break;
    }
}

/// Red while the order is being made, and green when it is ready.
void addOrderLights(Scene& scene)
{
    constexpr Point sign{390, -110};
    scene.add(line(segment(sign, {sign.x, 110}), palette::grey, 12)
        + fill(roundedRect(Rect::around({sign.x, 112}, {84, 16}), 8), palette::grey)
        + outlined(roundedRect(Rect::around(sign, {80, 150}), 30), palette::ink, palette::sun, 7));
    scene.add("redLight", signalLamp(palette::red)).at(sign - Point{0, 33});
    scene.add("greenLight", signalLamp(palette::leaf)).at(sign + Point{0, 33});
    scene.label(1, "lights");
}

Clip finale(Dish const& dish, Onlooker const& chef)
{
    Clip clip;
    clip.add(chef.cheering);
    if (dish.hops)
        clip.add(looping(foodOf(dish), motion::bounce(26, 12).wait(6))).at(dishCentre);
    clip.add(twinkling((dish.under + foodOf(dish)).bounds().size(), 8)).at(dishCentre);
    clip.add(risingHearts()).at(chef.aboveHead);
    return finaleOf(clip, finaleFrames);
}

Game makeGame(Level& level)
{
    auto const course = level.cycle(menu);
    auto const dish = course.make(level.ramp(0, lastRound));
    auto const chef = onlooker(Occasion::Cooking, chefFeet, level.index);
    Tray const tray{static_cast<int>(dish.ingredients.size())};
    auto const homes = level.random.shuffled(tray.homes());
    bool const keepsBowls = dish.way == Dish::Way::FromBowls;

    Scene scene;
    scene.add("bg", dish.under.moved(dishCentre) + (keepsBowls ? tray.art() : Art()));
    Clip other;
    other.add(chef.waiting);
    if (!keepsBowls)
        other.add(tray.art() + (dish.way == Dish::Way::InOrder ? Tray::turnsAbove(homes) : Art()));
    scene.add("other", other);
    if (dish.way == Dish::Way::InOrder) {
        scene.mark("logo");
        addOrderLights(scene);
    }
    addPlaces(scene, dish);
    scene.add(dish.over.moved(dishCentre));
    for (int number = 1; number <= tray.count; ++number)
        addIngredient(scene, dish, number, tray, homes[number - 1]);
    addFinale(scene, finale(dish, chef));
    scene.hand(homes.front(), dishCentre + dish.ingredients.front().places.front());

    Game game{
        .className = "DragDrop_Act_Cooking",
        .instruction = dish.instruction,
        .backdrop = course.places[level.lap(menu) % course.places.size()],
        .hand = Hand::Drag,
        .tile = dish.under + foodOf(dish) + dish.over,
        .cast = {dish.instruction},
    };
    for (auto const& ingredient : dish.ingredients) {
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
