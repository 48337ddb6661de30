/*
 * Builds a shopping game in which the first goods of an order are wanted and the others stand by
 * as wrong choices. makeGame names the goods in the sequence of the order but shuffles where they
 * stand on the shelves. The basket is a clip with a frame for its empty state and one more for
 * each find, and the last find brings the cheering customer with it. The till either counts along
 * or shows a heart, depending on how the finds arrive.
 */
#include "games/Game.h"
#include "games/cast/Pets.h"
#include "games/puzzle/finding/Choices.h"
#include "games/puzzle/finding/Requests.h"
#include "kit/Containers.h"
#include "kit/Lettering.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

#include <algorithm>
#include <fmt/core.h>

// A customer asks for goods, and the child takes them from the shelves to the basket.

namespace content {

namespace {

using namespace finding;

// The sequence of the goods matters, as the wanted ones are taken from the front. The list must be
// at least as long as the number the level asks for, which goes up to five.
struct Order {
    std::string customer;
    Names goods;
};

const std::vector<Order>& allOrders()
{
    static const std::vector<Order> orders{
        {"monkey", {"banana", "apple", "grapes"}},
        {"bear", {"bread", "cupcake", "pretzel", "doughnut"}},
        {"rabbit", {"carrot", "broccoli", "tomato", "eggplant"}},
        {"puppy", {"beach-ball", "teddy-bear", "robot", "drum", "rubber-duck"}},
        {"cat", {"milk", "cheese", "egg", "juice", "can", "honey"}},
        {"sheep", {"scarf", "cap", "socks", "t-shirt", "boot", "gloves"}},
        {"pig", {"lollipop", "ice-cream", "chocolate", "cookie", "candy", "popcorn"}},
        {"hippo", {"soap", "toothbrush", "sponge", "towel", "comb", "shampoo", "toothpaste"}},
        {"cow", {"sunflower", "tulip", "watering-can", "cactus", "rose", "potted-plant", "daisy", "hyacinth"}},
        {"panda", {"crayon", "book", "scissors", "palette", "backpack", "pencil", "abacus", "earth"}},
    };
    return orders;
}

// How a find arrives in the basket. The till counts only what drops in.
enum class Arrival { Pops, Drops };

constexpr Point basketCentre{-78, 268};
constexpr Point tillFoot{196, 338};
constexpr Rect shelving{-196, -262, 664, 330};
constexpr double goodsSide = 124;

Asker customer(const std::string& species)
{
    constexpr Point feet{-352, 336};
    constexpr double scale = 0.62;
    Asker asker{.bubble = {-346, -128}, .tip = {-352, 6}};
    // Both clips get the same shadow, place and scale, so the customer does not jump when one
    // takes over from the other.
    for (auto* clip : {&asker.waiting, &asker.cheering})
        clip->add(groundShadow(230)).at(feet);
    asker.waiting.add(pet(species).idle()).at(feet).scaled(scale);
    asker.cheering.add(pet(species).joyful()).at(feet).scaled(scale);
    return asker;
}

double shelfLine(int shelf)
{
    // The top of a shelf board, on which the goods stand: -262 + 158 - 6 = -110 for the upper one
    // and 48 for the lower.
    return shelving.top() + 158 * (shelf + 1) - 6;
}

Art shelves(Color color)
{
    auto art = sketch::box(shelving, color, 22) + sketch::box(shelving.grown(-12), palette::cream, 12);
    for (int shelf = 0; shelf < 2; ++shelf)
        art += raised(roundedRect({shelving.x - 6, shelfLine(shelf), shelving.width + 12, 12}, 6), color);
    return art;
}

std::vector<Point> shelfPlaces(int count)
{
    std::vector<Point> feet;
    for (int shelf = 0; shelf < 2; ++shelf) {
        // An odd one goes on the lower shelf, so seven goods stand as three above and four below.
        // There must be at least two goods, because the width of each shelf is divided by its own
        // share.
        const int here = (count + shelf) / 2;
        for (const auto foot : row(here, {shelving.centre().x, shelfLine(shelf)}, (shelving.width - 40) / here))
            feet.push_back(foot);
    }
    return feet;
}

Art till(Color color)
{
    using namespace sketch;
    const auto keys = repeated(repeated(box({-66, -108, 26, 18}, palette::white, 6), 3, {34, 0}), 2, {0, 26});
    return layered({
        groundShadow(250),
        box({-12, -150, 24, 30}, color.darker(0.25)),
        box({-62, -214, 124, 76}, color.darker(0.1), 18),
        box({-52, -204, 104, 56}, rgb(0xe9ffe9), 11),
        fill(roundedPolygon({{-82, -124}, {82, -124}, {100, -44}, {-100, -44}}, 14), color),
        keys,
        box({40, -108, 28, 44}, palette::sun, 8),
        box({-108, -52, 216, 52}, color.darker(0.18), 12),
        disc({0, -26}, 9, palette::sun),
    });
}

void addTill(Scene& scene, Color color, Arrival arrival, int count)
{
    // The middle of the screen, which till draws from -204 to -148 above its foot. The two must
    // move together.
    const Point window = tillFoot + Point{0, -176};
    scene.add(till(color)).at(tillFoot);
    if (arrival == Arrival::Pops) {
        scene.add(fill(heart(40), palette::coral)).at(window);
        return;
    }
    // There is a look for the sum 0 as well, so an order of three has four looks.
    std::vector<Symbol> sums;
    for (int sum = 0; sum <= count; ++sum)
        sums.push_back(playingOnce(lettering(std::to_string(sum), 36), motion::popIn()));
    scene.add("objScreen2", looks(sums)).at(window).untouchable();
}

// With its origin in the middle of the basket.
Clip shoppingBasket(const Names& wanted, const Asker& asker, Arrival arrival)
{
    const int count = static_cast<int>(wanted.size());
    // Side by side, so that each find can still be told apart, the more they are the smaller and in a zigzag.
    const auto container = basket({288, 140});
    // The row spans at most 220, to stay within the basket of 288. Two or three finds are 100
    // apart and 92 wide; five are 55 apart and 68.75 wide.
    const double step = std::min(100.0, 220.0 / (count - 1));
    const double side = std::min(92.0, 1.25 * step);
    auto places = row(count, container.mouth + Point{0, -14}, step);
    // From four finds on, the pictures are wider than the step and overlap, so every second one is
    // raised by 24.
    for (int index = 1; index < count; index += 2)
        places[index].y -= count > 3 ? 24 : 0;
    Clip clip;
    clip.add(groundShadow(250).moved({0, 66}) + container.back);
    // Frame 1 is the empty basket. A find arrives on frame index + 2 and lies still from index +
    // 3, so three finds arrive on 2, 3 and 4. The last needs no resting picture, as the clip ends
    // with its arrival.
    for (int index = 0; index < count; ++index) {
        const auto bought = picture(wanted[index], side).turned(index % 2 ? 10 : -10);
        const bool isLast = index + 1 == count;
        auto arriving = onCue(bought, arrival == Arrival::Drops ? motion::dropIn(110) : motion::popIn());
        // The cheering customer is nested in the find, which is nested in the basket. Taking off
        // both positions puts it back at its place on the stage. With a drop it waits until the
        // find has landed.
        if (isLast)
            arriving.add(asker.cheering)
                .at(-basketCentre - places[index])
                .from(arrival == Arrival::Drops ? arriving.frames() : 1);
        else
            clip.add(bought).at(places[index]).from(index + 3);
        clip.add(arrival == Arrival::Drops ? "items" : "obj", arriving).at(places[index]).on(index + 2);
    }
    // The front goes in last, so that the finds lie inside the basket and not before it.
    clip.add(container.front);
    return clip.stopAt(1);
}

Game makeGame(Level& level)
{
    const auto [species, goods] = level.cycle(allOrders());
    const Names wanted(goods.begin(), goods.begin() + level.ramp(2, 5));
    const int count = static_cast<int>(wanted.size());
    // Of three levels in a row, the middle one lets the finds pop in, and its till shows no sums.
    const auto arrival = level.index % 3 == 1 ? Arrival::Pops : Arrival::Drops;
    const auto color = level.cycle(palette::rainbow);
    const auto asker = customer(species);
    const auto feet = level.random.shuffled(shelfPlaces(static_cast<int>(goods.size())));

    Scene scene;
    scene.add(shelves(color.lighter(0.2)));
    addTill(scene, palette::rainbow[(level.index + 4) % palette::rainbow.size()], arrival, count);
    addRequests(scene, asker, picturesOf(wanted), level.index % 4 == 3 ? Suspense::Popup : Suspense::None);
    scene.add("carrier", shoppingBasket(wanted, asker, arrival)).at(basketCentre).untouchable();
    // The wanted goods come first, as obj1 onwards in the order they are asked for. They are added
    // after the basket, so a dragged one passes in front of it.
    for (std::size_t index = 0; index < goods.size(); ++index) {
        const auto art = picture(goods[index], goodsSide);
        const auto at = feet[index] - Point{0, art.height() / 2};
        scene.add(fmt::format("obj{}", index + 1), choice(art)).at(at).touchTarget().apartFrom("carrier");
    }
    if (level.index % 2 == 1)
        addMarkers(scene, asker, goodsSide);
    // The hand starts at the first wanted thing. Its place is read back from the scene, so obj1
    // must have been added by now.
    scene.hand(scene.child("obj1").rest().at);

    const auto bag = basket({220, 120});
    Game game{
        .className = "FindGivenObject_ActDrag",
        .n = count,
        .instruction = "fill_the_order",
        .backdrop = Backdrop::Shop,
        .hand = Hand::Drag,
        .tile
        = bag.back + picture(goods[0], 120).moved({-44, -76}) + picture(goods[1], 120).moved({46, -72}) + bag.front,
        .cast = goods,
    };
    game.setScene(scene);
    return game;
}

}

Recipe fillTheOrder()
{
    return {"order", makeGame};
}

}
