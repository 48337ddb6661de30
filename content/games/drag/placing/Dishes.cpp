/*
 * Lays out dishes for games in which food is put where it belongs. Each dish function takes the
 * round number, which picks colours or kinds from lists that wrap round and often sets how much
 * there is to do. It fills a Dish: under is the ware and whatever lies below the food, the
 * ingredients pair art with the places it goes to, and over holds what stands in front.
 * Ingredients are drawn in the order of their list, so a later one lies on top.
 */
#include "games/drag/placing/Dishes.h"

#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content::placing {

using namespace sketch;
using enum Dish::Way;
using enum Dish::Seen;

namespace {

constexpr Color crust = rgb(0xeaa954);
constexpr Color cheese = rgb(0xffd95e);
constexpr Color stoneware = rgb(0xb9b1dc);
constexpr Color chocolate = rgb(0x8a5236);

struct Flavour {
    const char* name;
    Color color;
};

constexpr std::array<Flavour, 6> flavours{
    {{"strawberry cream", rgb(0xff86b3)}, {"mint cream", rgb(0x6fdcb0)}, {"lemon cream", rgb(0xffe45e)},
        {"mango cream", rgb(0xffb43d)}, {"blueberry cream", rgb(0xa58af5)}, {"bubblegum cream", rgb(0x6fcdf7)}}};

// Wraps round at the end, so a round may be larger than the list. The index must not be negative:
// it is converted to an unsigned number first, so -1 would not give the last item. The result
// refers into the list, which must outlive it.
template<typename Items>
const auto& nth(const Items& items, int index)
{
    return items[index % std::size(items)];
}

// Together with portionsIn this sets the amount: rounds 0 to 3 ask for 4, 6, 6 and 9 things. When
// the third kind arrives in round 2, the portions drop back to two.
int kindsIn(int round)
{
    return round < 2 ? 2 : 3;
}

int portionsIn(int round)
{
    return round == 0 || round == 2 ? 2 : 3;
}

// Without places the ingredient is not drawn by food() until somebody adds them, as layInRing
// does.
Ingredient fromVocabulary(const std::string& name, double side, std::vector<Point> places = {})
{
    return {name, picture(name, side), std::move(places)};
}

// For art that is drawn where it belongs.
Ingredient inPlace(std::string name, const Art& art)
{
    // Centring the art and keeping its old middle as the only place puts it back exactly where it
    // was drawn. A pair such as two eyes thus becomes one piece: buttons reaching from y = 13 to
    // 105 get the place y = 59.
    return {std::move(name), art.centred(), {art.bounds().centre()}};
}

// The list is taken by value, so one row of feet or bowls can be shifted anew for each layer.
std::vector<Point> shifted(std::vector<Point> places, Point by)
{
    for (auto& place : places)
        place += by;
    return places;
}

// The kinds take turns around a round dish, and are larger where there are fewer.
std::vector<Ingredient> layInRing(std::vector<Ingredient> toppings, int round)
{
    // Four places at radius 112 take art at 1.35, six take 1.15, and nine at radius 134 take it
    // unscaled, so that neighbours keep their distance.
    const auto places = ring(kindsIn(round) * portionsIn(round), {}, round < 3 ? Size{112, 112} : Size{134, 134});
    for (auto& topping : toppings)
        topping.art = topping.art.scaled(round == 0 ? 1.35 : round < 3 ? 1.15 : 1);
    // With three kinds and nine places, the first kind gets places 0, 3 and 6. The list must not
    // be empty, should hold kindsIn(round) kinds for equal shares, and should come without places,
    // since these are appended.
    for (std::size_t index = 0; index < places.size(); ++index)
        toppings[index % toppings.size()].places.push_back(places[index]);
    return toppings;
}

Art slice(double radius, Color skin, Color flesh, Color seeds)
{
    auto art = disc({}, radius, skin) + disc({}, radius * 0.84, flesh);
    for (const auto place : ring(6, {}, {radius * 0.46, radius * 0.46}))
        art += disc(place, radius * 0.13, seeds);
    return art;
}

Art mushroomSlice()
{
    const auto outline = soften(svgPath("M-46 10 C-46 -56 46 -56 46 10 H14 L18 44 H-18 L-14 10z"), 5);
    return outlined(outline, rgb(0xfbeedb), rgb(0xa9774f), 6) + mirrored(oval({24, -2}, {22, 12}, rgb(0xc79e78)));
}

Art pepperRing()
{
    // The three circles of radius 25 have their centres 14 from the middle, about 24 apart, so
    // they overlap into one lobed shape.
    Path lobes;
    for (const auto place : ring(3, {}, {14, 14}))
        lobes.add(circle(place, 25));
    const auto edge = soften(lobes, 6);
    return line(edge, rgb(0x2fa552), 20);
}

Art swirl(Color color)
{
    // The tiers reach from y = -92 to 58 and so are not centred on the origin. The cupcakes centre
    // the swirl before they give it places.
    return box({-108, -8, 216, 66}, color.darker(0.07), 33) + box({-80, -52, 160, 62}, color, 31)
        + shape("M-50 -40 Q-54 -84 -6 -92 Q54 -86 50 -40z", color.lighter(0.18))
        + stroke("M-58 -22 h34 M-84 22 h40", color.lighter(0.5), 8);
}

Art scoop(Color color)
{
    return disc({}, 60, color) + repeated(disc({-44, 42}, 22, color), 4, {29, 0})
        + line(arc({}, 42, 205, 255), color.lighter(0.55), 9);
}

}

Art Dish::food() const
{
    Art all;
    for (const auto& ingredient : ingredients) {
        for (const auto place : ingredient.places)
            all += ingredient.art.moved(place);
    }
    return all;
}

// Art and places are scaled by the same factors about the origin, so the food still fits the ware
// in under and over. All other members are copied unchanged.
Dish Dish::scaled(double x, double y) const
{
    auto dish = *this;
    dish.under = under.scaled(x, y);
    dish.over = over.scaled(x, y);
    for (auto& ingredient : dish.ingredients) {
        ingredient.art = ingredient.art.scaled(x, y);
        for (auto& place : ingredient.places)
            place = {place.x * x, place.y * y};
    }
    return dish;
}

Dish pizza(int round)
{
    const std::vector<Ingredient> toppings{{"salami", slice(44, rgb(0xb8323c), rgb(0xdc4a4f), rgb(0xf7a9a0)), {}},
        {"pepper", pepperRing(), {}}, {"mushroom", mushroomSlice(), {}},
        {"olive", line(circle(24), rgb(0x4a3d55), 22), {}},
        {"tomato", slice(44, palette::red, rgb(0xff7a63), rgb(0xffe2a8)), {}},
        {"courgette", slice(42, rgb(0x2f9e55), rgb(0xd9f2a8), rgb(0x9bd26b)), {}}, fromVocabulary("broccoli", 88)};

    // The lobes of the cheese reach at most 188 from the middle (150 + 38), which leaves a rim of
    // the red disc of radius 196 showing.
    Path melted = circle(170);
    for (const auto place : ring(11, {}, {150, 150}))
        melted.add(circle(place, 38));
    Dish dish{FromBowls, FromAbove, "top_the_pizza",
        raised(circle(220), crust) + disc({}, 196, rgb(0xee5340)) + fill(soften(melted, 12), cheese)};

    for (const auto place : ring(3, {}, {20, 20}))
        dish.under += fill(ellipse({40, 20}).turned(place.angle()).moved(place), palette::leaf);

    // Each round starts two toppings further on: round 0 takes salami and pepper, round 2 tomato,
    // courgette and broccoli, and round 3 wraps from broccoli to salami and pepper.
    for (int kind = 0; kind < kindsIn(round); ++kind)
        dish.ingredients.push_back(nth(toppings, round * 2 + kind));
    dish.ingredients = layInRing(dish.ingredients, round);
    return dish;
}

Dish cupcakes(int round)
{
    constexpr std::array fruits{"cherries", "strawberry", "blueberries", "kiwi", "orange"};
    const auto feet = row(portionsIn(round), {0, 196}, portionsIn(round) == 2 ? 310 : 246);
    Dish dish{FromBowls, FromTheSide, "decorate_cupcakes", {}};
    int index = round;
    // The colour index is raised before it is used, so round 0 takes entries 2 and 4 of the
    // rainbow.
    for (const auto foot : feet) {
        const auto paper = nth(palette::rainbow, index += 2);
        dish.under += (groundShadow(190) + oval({0, -128}, {196, 96}, crust)
            + fill(roundedPolygon({{-104, -124}, {104, -124}, {74, 0}, {-74, 0}}, 14), paper)
            + mirrored(stroke("M22 -108 L16 -16 M66 -108 L48 -16", paper.lighter(0.35), 9)))
                          .moved(foot);
    }
    // Heights are measured up from each foot. The cream is 150 high and centred at -204, so it
    // ends at -129, right on the cake's top at -128. The fruit, 88 in size at -304, sinks a little
    // into its tip.
    const auto& cream = nth(flavours, round);
    dish.ingredients = {{cream.name, swirl(cream.color).centred(), shifted(feet, {0, -204})},
        fromVocabulary(nth(fruits, round), 88, shifted(feet, {0, -304}))};
    // The heart overlaps the cream, so it has to come after it in the list to be seen.
    if (kindsIn(round) > 2)
        dish.ingredients.push_back(
            {"sugar heart", withRim(fill(heart(70), palette::coral), 4), shifted(feet, {0, -190})});
    return dish;
}

Dish iceCreamBowls(int round)
{
    constexpr std::array toppers{"cherries", "cookie", "strawberry"};
    const auto middles = row(portionsIn(round), {0, 116}, portionsIn(round) == 2 ? 330 : 250);
    Dish dish{FromBowls, FromTheSide, "fill_the_bowls", {}};
    int index = round;
    // Each bowl is split: its back goes under the scoops and its front over them, so that they
    // seem to sit inside.
    for (const auto middle : middles) {
        const auto cup = bowl({232, 140}, nth(palette::rainbow, index += 4)).moved(middle);
        dish.under += groundShadow(180).moved(middle + Point{0, 76}) + cup.back;
        dish.over += cup.front;
    }
    // Adding 3 keeps the index above zero for the left scoop, and the two flavours lie two apart
    // in the list: lemon and blueberry in round 0. The scoops of radius 60 are 96 apart and so
    // overlap by 24.
    for (const int side : {-1, 1}) {
        const auto& cream = nth(flavours, round + side + 3);
        dish.ingredients.push_back({cream.name, scoop(cream.color).centred(), shifted(middles, {side * 48, -92})});
    }
    if (kindsIn(round) > 2)
        dish.ingredients.push_back(fromVocabulary(nth(toppers, round), 88, shifted(middles, {0, -176})));
    return dish;
}

Dish skewer(int round)
{
    const std::vector<Names> choices{{"strawberry", "kiwi", "orange"}, {"tomato", "cheese", "broccoli"},
        {"watermelon", "grapes", "orange", "pear"}, {"mushroom", "pepper", "shrimp", "onion"},
        {"pineapple", "apple", "blueberries", "lime", "peach"}};
    // The length of the chosen list, and not portionsIn, decides how many things there are: three
    // in the first two rounds, then four, four and five.
    const auto& names = nth(choices, round);
    const int count = static_cast<int>(names.size());
    Dish dish{AnyOrder, FromAbove, "fill_the_dish",
        raised(roundedRect({700, 280}, 90), nth(palette::rainbow, round + 4))
            + fill(roundedRect({664, 244}, 74), palette::white) + stroke("M-306 0 H316", palette::wood, 12)
            + disc({-306, 0}, 17, palette::coral)};
    // The things share a length of 580. Three stand about 193 apart and are held to a size of 170,
    // while five stand 116 apart at a size of 114. The 580.0 and 570.0 keep the division from
    // dropping fractions.
    const auto places = row(count, {8, 0}, 580.0 / count);
    for (int index = 0; index < count; ++index)
        dish.ingredients.push_back(fromVocabulary(names[index], std::min(170.0, 570.0 / count), {places[index]}));
    dish.hops = true;
    return dish;
}

Dish pancakeFace(int round)
{
    constexpr std::array noses{"strawberry", "heart"};
    constexpr std::array ears{"orange", "kiwi", "cookie"};
    const auto eye
        = disc({}, 38, rgb(0xfff3c4)) + disc({-2, 2}, 28, rgb(0x4b3f9e)) + disc({-10, -8}, 9, palette::white);
    Dish dish{AnyOrder, FromAbove, "fill_the_dish",
        plate({440, 430}, nth(palette::rainbow, round * 2 + 1)).whole() + raised(circle(166), rgb(0xf2c06e))
            + disc({}, 146, rgb(0xe8a652)) + oval({0, 58}, {170, 136}, rgb(0xf9dca0))
            + mirrored(oval({112, 22}, {48, 34}, palette::coral.withAlpha(0.5)))};
    // Eyes, smile and nose are there in each round. The nose changes only every second round,
    // because round / 2 drops the remainder: rounds 0 and 1 get the strawberry, 2 and 3 the heart.
    dish.ingredients = {inPlace("eyes", mirrored(eye.moved({60, -48}))),
        inPlace("smile", stroke("M-52 76 Q0 124 52 76", chocolate, 20)),
        fromVocabulary(nth(noses, round / 2), 72, {{0, 26}})};
    // Ears join from round 1, so the first pair is kiwi and the orange waits until round 3. Both
    // ears are mirrored into one picture and so make one piece.
    if (round > 0)
        dish.ingredients.push_back(
            inPlace(nth(ears, round), mirrored(picture(nth(ears, round), 104).moved({132, -132}))));
    if (round > 2)
        dish.ingredients.push_back(inPlace("cream", swirl(palette::pink.lighter(0.4)).fitted(120).moved({0, -150})));
    dish.hops = true;
    return dish;
}

Dish doughnuts(int round)
{
    // Three doughnuts are shrunk to 0.76 to fit on the board. Spacing, board, dough, glaze and
    // sprinkles all use this scale and must go on sharing it: the board is 622 wide for two and
    // about 705 for three.
    const int count = portionsIn(round);
    const double scale = count == 2 ? 1 : 0.76;
    const auto middles = row(count, {0, 10}, 296 * scale);
    Dish dish{FromBowls, FromAbove, "ice_the_doughnuts",
        raised(roundedRect({count * 296 * scale + 30, 330}, 50), nth(palette::rainbow, round + 4).lighter(0.55))};
    for (const auto middle : middles)
        dish.under += raised(subtract(circle(136), circle(34)), crust).scaled(scale).moved(middle);

    // The glaze reaches at most 122 (92 + 30) on dough of radius 136, and its hole of 46 is wider
    // than the dough's 34, so crust shows on both sides.
    Path glaze = circle(104);
    for (const auto place : ring(9, {}, {92, 92}))
        glaze.add(circle(place, 30));
    Art sprinkles;
    // Even sprinkles are white and drawn in to a radius of about 67, odd ones are coloured and
    // pushed out to about 90. With a half length of 16 they stay between the hole and the edge of
    // the glaze.
    for (int index = 0; const auto place : ring(11, {}, {80, 80})) {
        const auto color = index % 2 == 0 ? palette::white : nth(palette::rainbow, index / 2 + round + 2).darker(0.1);
        sprinkles += box({-16, -6, 32, 12}, color, 6).turned(index * 70).moved(place * (index % 2 == 0 ? 0.84 : 1.12));
        ++index;
    }
    // A small heap stands for the sprinkles while they wait, since the ring that lands on the
    // doughnut would not read as something to pick up.
    Art pinch;
    for (int index = 0; const auto place : ring(6, {}, {30, 26})) {
        pinch += box({-24, -9, 48, 18}, nth(palette::rainbow, index), 9).turned(index * 50).moved(place);
        ++index;
    }
    // Round 2 takes strawberry cream again, where the list would give lemon.
    const auto& cream = nth(flavours, round == 2 ? 0 : round);
    const auto coat = fill(subtract(soften(glaze, 10), circle(46)), cream.color)
        + line(arc({}, 96, 205, 250), cream.color.lighter(0.5), 8);
    // Both layers use the same middles, so the sprinkles must come second to lie on the cream. The
    // last entry of each is its waiting picture.
    dish.ingredients = {{cream.name, coat.scaled(scale), middles, swirl(cream.color).fitted(110)},
        {"sprinkles", withRim(sprinkles, 2).scaled(scale), middles, pinch}};
    return dish;
}

Dish gingerbread(int round)
{
    constexpr Color dough = rgb(0xcf8a4e);
    // Arms and legs are lines thickened to 84, joined with head and body before softening, so that
    // the joints are rounded too and the dough is raised as one piece.
    const auto limbs = thicken(svgPath("M-132 0 L0 -14 L132 0 M-72 152 L0 50 L72 152"), 84);
    const auto figure = soften(unite(unite(limbs, circle({0, -112}, 86)), roundedRect({-76, -50, 152, 170}, 40)), 16);
    const auto frosting = mirrored(
        stroke("M128 -30 l12 14 l-14 14 l12 14 l-12 12 M44 156 l18 0 l0 -18 l20 0 l2 -16", palette::white, 7));
    Dish dish{AnyOrder, FromAbove, "fill_the_dish",
        raised(roundedRect({480, 436}, 44), stoneware) + box(Rect::around({}, {448, 408}), palette::cream, 30)
            + raised(figure, dough) + frosting + mirrored(oval({58, -96}, {28, 20}, palette::coral.withAlpha(0.6)))};

    // The steps choose neighbouring colours of the rainbow: the buttons take 3 and 4 and the bow
    // takes 1, counted from the round.
    const auto sweet = [&](int step) {
        const auto color = nth(palette::rainbow, round + step);
        return disc({}, 21, color) + disc({-6, -7}, 6, color.lighter(0.6));
    };
    dish.ingredients
        = {inPlace("eyes", mirrored(disc({32, -132}, 20, palette::white) + disc({31, -130}, 13, palette::ink))),
            inPlace("smile", stroke("M-34 -86 Q0 -54 34 -86", palette::red, 14)),
            inPlace("buttons", sweet(3).moved({0, 34}) + sweet(4).moved({0, 84}))};
    // Eyes, smile and buttons are there in each round. The bow joins from round 2 and the mittens
    // from round 4, which makes three, four and then five pieces.
    if (round > 1)
        dish.ingredients.push_back(
            inPlace("bow", withMainColor(picture("bow", 84), nth(palette::rainbow, round + 1)).moved({0, -16})));
    if (round > 3)
        dish.ingredients.push_back(inPlace("mittens", mirrored(fill(heart(54), palette::pink).moved({98, -2}))));
    return dish;
}

Dish fruitTart(int round)
{
    constexpr std::array fruits{"strawberry", "kiwi", "blueberries", "orange", "cherries", "grapes", "watermelon"};
    // Eighteen circles of radius 30 on the edge make the wavy rim, which reaches 220 from the
    // middle.
    Path shell = circle(190);
    for (const auto place : ring(18, {}, {190, 190}))
        shell.add(circle(place, 30));
    Dish dish{FromBowls, FromAbove, "fill_the_dish",
        raised(soften(shell, 5), crust) + disc({}, 188, crust.darker(0.1)) + disc({}, 180, rgb(0xfff0c2))
            + swirl(nth(flavours, round).color).fitted(76)};
    // The choice moves on by one fruit a round, so neighbouring rounds share some: strawberry and
    // kiwi, then kiwi and blueberries.
    for (int kind = 0; kind < kindsIn(round); ++kind)
        dish.ingredients.push_back(fromVocabulary(nth(fruits, round + kind), 84));
    dish.ingredients = layInRing(dish.ingredients, round);
    return dish;
}

Dish burger(int round)
{
    // Seen edge on, a filling is a mere stripe, so it waits lying flat.
    const auto leaf = fill(star(66, 9, 0.78, 9), palette::leaf)
        + stroke("M0 44 V-36 M-26 -12 L0 16 L26 -12", palette::leaf.lighter(0.5), 6);
    const auto slice = box({-52, -52, 104, 104}, cheese, 10) + disc({-20, -18}, 13, cheese.darker(0.12))
        + disc({22, 4}, 9, cheese.darker(0.12)) + disc({-8, 28}, 8, cheese.darker(0.12));
    auto tomato = disc({}, 58, palette::red);
    for (int angle = 0; angle < 360; angle += 72)
        tomato += oval({0, -28}, {26, 32}, rgb(0xff8f7a)).turned(angle);
    const auto grilled = raised(ellipse({132, 96}), chocolate)
        + repeated(stroke("M-42 20 l24 -40", chocolate.darker(0.25), 7), 3, {30, 0});

    const std::vector<Ingredient> fillings{
        {"lettuce",
            fill(soften(unite(roundedRect({340, 30}, 15),
                            coverage(repeated(disc({-150, 10}, 26, palette::leaf), 7, {50, 0}))),
                     5),
                palette::leaf),
            {}, leaf},
        {"cheese", shape("M-165 -22 H165 V2 H110 L60 44 L10 2 H-165z", cheese), {}, slice},
        {"tomato", mirrored(box({-4, -22, 164, 44}, palette::red, 20) + box({30, -7, 96, 12}, rgb(0xff8f7a), 6)), {},
            tomato}};
    const Ingredient patty{"patty",
        box({-165, -30, 330, 60}, chocolate, 28)
            + repeated(stroke("M-100 10 l20 -20", chocolate.darker(0.25), 7), 4, {60, 0}),
        {}, grilled};
    const auto top = shape("M-165 0 Q-165 -124 0 -124 Q165 -124 165 0z", crust)
        + repeated(oval({-84, -56}, {20, 11}, palette::cream), 4, {56, 0})
        + repeated(oval({-54, -90}, {20, 11}, palette::cream), 3, {54, 0});

    Dish dish{InOrder, FromTheSide, "stack_the_burger",
        plate({470, 84}, nth(palette::rainbow, round + 3)).whole().moved({0, 170})};
    // The list runs from the bottom up: bun, patty, fillings, lid. The loop that stacks the layers
    // relies on this order.
    dish.ingredients = {{"bun", shape("M-160 0 H160 Q160 64 100 64 H-100 Q-160 64 -160 0z", crust), {}}, patty};
    // Round 0 has no filling, rounds 1 and 2 have one, 3 and 4 have two. Round 1 adds cheese,
    // round 2 tomato, and round 3 wraps to lettuce and cheese.
    for (int index = 0; index < (round + 1) / 2; ++index)
        dish.ingredients.push_back(nth(fillings, round + index));
    dish.ingredients.push_back({"lid", top, {}});

    // Each layer rests on the one below, and hangs over it if it is floppy.
    constexpr double floppyThickness = 27;
    // The surface is the y on which the next layer rests, and it falls as the stack grows. A bun
    // 64 high lifts it from 180 to 116 and has its middle at 148; the patty of 60 then lifts it to
    // 56.
    double surface = 180;
    for (auto& layer : dish.ingredients) {
        // The names decide the layout here, so renaming lettuce or cheese would make it stack at
        // full height. Cheese is 66 high but lifts the surface by only 27, so 39 of it hangs down
        // over the patty.
        const bool isFloppy = layer.name == "lettuce" || layer.name == "cheese";
        surface -= isFloppy ? floppyThickness : layer.art.height();
        layer.art = layer.art.centred();
        layer.places = {{0, surface + layer.art.height() / 2}};
    }
    dish.hops = true;
    return dish;
}

}
