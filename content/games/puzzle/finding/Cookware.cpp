/*
 * Builds three vessels for cooking, each as layers to be stacked: the back, the ingredients, the
 * cooking animation and the front. laidOut pairs each ingredient with a place by its index, so the
 * order of a places table decides what lies where. The animations are timed to fit
 * Cookware::cookingFrames, and each vessel also comes with a small helping of the finished dish.
 */
#include "games/puzzle/finding/Cookware.h"

#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

namespace content::finding {

using namespace sketch;

namespace {

using Contents = std::vector<std::pair<Art, Point>>;
using Places = std::array<Point, 7>;

// What is poured goes in without its glass or its jar.
Art inTheDish(const std::string& ingredient, double side)
{
    const auto splodge = star(side / 2, 6, 0.72, side * 0.12);
    if (ingredient == "milk")
        return outlined(splodge, palette::white, rgb(0xdfe4f0), 3);
    if (ingredient == "honey")
        return fill(splodge, palette::sun);
    if (ingredient != "salt")
        return picture(ingredient, side);
    Art grains;
    // Both the ring and the grains are measured by side, so salt keeps its look at whatever size a
    // dish asks for.
    for (const auto place : ring(7, {}, {side * 0.36, side * 0.16}))
        grains += disc(place, side * 0.06, palette::white);
    return grains;
}

Contents laidOut(const Names& ingredients, const Places& places, double side)
{
    Contents contents;
    // Neighbours in the list lean opposite ways. An eighth ingredient would make places.at throw.
    for (std::size_t index = 0; index < ingredients.size(); ++index)
        contents.emplace_back(inTheDish(ingredients[index], side).turned(index % 2 ? 14 : -14), places.at(index));
    return contents;
}

Art merged(const Contents& contents)
{
    Art art;
    for (const auto& [ingredient, place] : contents)
        art += ingredient.moved(place);
    return art;
}

Art woodenSpoon()
{
    return stroke("M0 0 v-150", palette::wood.darker(0.1), 16) + oval({}, {46, 60}, palette::wood.darker(0.1));
}

Art steam()
{
    return repeated(stroke("M-56 0 q-18 -18 0 -36 t0 -36", rgb(0xcfd8ea), 11), 3, {56, 0});
}

Art hob()
{
    const auto flame = shape("M0 -26 q16 16 12 26 h-24 q-4 -10 12 -26 z", palette::orange)
        + shape("M0 -13 q8 8 6 13 h-12 q-2 -5 6 -13 z", palette::sun);
    // Seven flames 35 apart run from -105 to 105, so they are centred under the pot. Their feet at
    // 106 are just below the top of the box at 104.
    return groundShadow(360).moved({0, 136}) + box({-160, 104, 320, 34}, rgb(0x6f6884), 14)
        + repeated(flame.moved({-105, 106}), 7, {35, 0}) + repeated(disc({-40, 121}, 8, palette::cream), 3, {40, 0});
}

}

Cookware soupPot(const Names& ingredients, Color food, Color ware)
{
    const auto vessel = pot({310, 180}, ware);
    const auto soup = oval(vessel.mouth + Point{0, 7}, {270, 38}, food);
    // The last two places are the lowest. merged draws their ingredients last, so these overlap
    // the ones behind them.
    constexpr Places places{{{-54, -72}, {54, -72}, {0, -78}, {-102, -66}, {102, -66}, {-30, -46}, {36, -46}}};

    Clip cooking;
    // The spoon swings to 70, to -70 and back in 5 + 10 + 5 = 20 frames, and twice that is the 40
    // of cookingFrames. The two must change together, or the spoon stops early or is cut off.
    cooking.add(woodenSpoon().turned(16))
        .at(0, -36)
        .play(Motion().to(5, {.at = {70, 0}}).to(10, {.at = {-70, 0}}).to(5, {}).repeated(2));
    cooking.add(looping(steam(), motion::bob(10, 24))).at(0, -120).play(motion::fadeIn(16));

    const auto dish = bowl({200, 104}, ware);
    // The same ingredients, shrunk to 0.58, go between the back and the front of a small bowl, so
    // that its rim hides their lower parts.
    const auto helping = dish.back + oval(dish.mouth + Point{0, 3}, {172, 22}, food)
        + merged(laidOut(ingredients, places, 74)).scaled(0.58).moved({0, -8}) + dish.front
        + steam().scaled(0.7).moved({0, -76});
    return {"cook_a_soup", "splash", hob() + vessel.back + soup, vessel.front, laidOut(ingredients, places, 74),
        motion::bob(9, 10).repeated(4), cooking, helping.centred()};
}

Cookware saladBowl(const Names& ingredients, Color food, Color ware)
{
    const auto vessel = bowl({350, 170}, ware).moved({0, 40});
    const auto leaves = fill(star(40, 9, 0.8, 5), food);
    // Five darker leaves start at -116 and four lighter ones at -87. Both rows step by 58, so each
    // lighter leaf covers the gap between two darker ones.
    const auto bed = repeated(tinted(leaves, palette::ink, 0.12).moved({-116, -14}), 5, {58, 0})
        + repeated(leaves.moved({-87, 6}), 4, {58, 0});
    constexpr Places places{{{-62, -32}, {62, -32}, {0, -44}, {-112, -24}, {112, -24}, {-32, -8}, {38, -8}}};
    const auto contents = laidOut(ingredients, places, 92);

    Clip cooking;
    for (const double side : {-1, 1})
        cooking.add(woodenSpoon().turned(26 * side)).at(70 * side, 16).play(motion::wiggle(16 * side, 13).repeated(3));

    // Kept without the ground shadow because the helping uses it again, and a shadow would count
    // towards the size that is fitted to 210.
    const auto back = vessel.back + bed;
    return {"toss_a_salad", "plop", groundShadow(260).moved({0, 130}) + back, vessel.front, contents,
        motion::bounce(70, 13).repeated(3), cooking, (back + merged(contents) + vessel.front).fitted(210)};
}

Cookware blender(const Names& ingredients, Color food, Color ware)
{
    const auto jug = roundedPolygon({{-116, -190}, {116, -190}, {88, 52}, {-88, 52}}, 20);
    const auto glass = rgb(0x9fd3ee);
    const auto back = groundShadow(270).moved({0, 134}) + stroke("M108 -150 q70 0 62 70 t-76 84", glass, 18)
        + fill(jug, rgb(0xe4f6ff));
    const auto front = layered({
        line(jug, glass, 9),
        stroke("M-88 -160 l14 130", palette::white.withAlpha(0.7), 10),
        fill(roundedPolygon({{-90, 46}, {90, 46}, {116, 136}, {-116, 136}}, 18), ware),
        disc({0, 92}, 26, palette::white),
        disc({0, 92}, 16, ware.darker(0.2)),
    });
    // The places fill the jug from the bottom up, so that a few ingredients lie low in it and do
    // not hang in mid-air.
    constexpr Places places{{{-42, 8}, {42, 8}, {0, -40}, {-54, -76}, {54, -76}, {-22, -126}, {46, -136}}};

    Clip cooking;
    // Cut from the outline of the jug, so the drink follows the slanted sides. Its surface at -176
    // stays 14 below the rim at -190.
    const auto drink = fill(intersect(jug, rect({-130, -176, 260, 240})), food);
    const auto whirl
        = stroke("M0 0 a14 14 0 0 1 28 0 a30 30 0 0 1 -60 0 a46 46 0 0 1 92 0", food.lighter(0.45), 9).centred();
    // The drink comes first in this clip, so it covers the fruit as it fades in but stays beneath
    // the whirl and the lid.
    cooking.add(drink).play(motion::fadeIn(22), 6);
    // The whirl gathers speed for one turn and slows down over three more, in 10 + 29 = 39 frames,
    // just within cookingFrames. It was centred above so that it turns about its own middle.
    cooking.add(whirl).at(0, -64).play(
        Motion({.alpha = 0}).to(10, {.turn = 360}, Ease::In).to(29, {.turn = 1440}, Ease::Out));
    cooking.add(box({-126, -214, 252, 28}, ware, 12) + box({-30, -230, 60, 24}, ware.darker(0.15), 9))
        .play(motion::dropIn(60, 6));

    const auto cup = roundedPolygon({{-62, -70}, {62, -70}, {46, 100}, {-46, 100}}, 14);
    // The first ingredient decorates the cup, so the list must not be empty here.
    const auto helping = stroke("M-6 -40 l-14 -70 l-36 -12", ware, 12) + outlined(cup, food, palette::white, 8)
        + stroke("M-38 -44 l9 110", palette::white.withAlpha(0.5), 9)
        + picture(ingredients.front(), 82).moved({56, -72});
    return {"blend_a_smoothie", "plop", back, front, laidOut(ingredients, places, 78),
        motion::spin(Cookware::cookingFrames - 2, 1080), cooking, helping.centred()};
}

}
