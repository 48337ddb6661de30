/*
 * Builds a cake of one to three tiers as an assembly of sets, to be completed in the order in
 * which they are pushed: the tiers one by one from the bottom, then all the icing, all the
 * decorations and last the candles. `tiersOf` lays out the rectangles, and the drawing functions
 * work in fractions of them, so that the same code draws a tier on the cake and its sample on the
 * panel. Flames are kept apart from the candles because they belong to the moving part that
 * follows.
 */
#include "games/Game.h"
#include "games/cast/Audience.h"
#include "games/drag/placing/Sets.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

// A birthday cake is stacked tier by tier, then iced, decorated and given its candles.

namespace content {

using namespace placing;
using namespace sketch;

namespace {

// The cake rests here: the lowest tier has its bottom on this point and the stand is moved to it.
constexpr Point standTop{-16, 196};
// The one level with the full side panel and a name of its own.
constexpr int gameWithFullPanel = 1;

constexpr std::array sponges{rgb(0xf7cf8a), rgb(0xa5694a), rgb(0xffb3c7), rgb(0xffe27a), rgb(0xd4bdf5)};
constexpr std::array icings{
    rgb(0xff6f9c), rgb(0x7fd4f7), rgb(0x7a4630), rgb(0x6fdca4), rgb(0x9d7ff2), rgb(0xff9d57), rgb(0xf5484f)};
constexpr std::array decorations{"strawberry", "blueberries", "star", "cherries", "kiwi", "heart", "candy", "orange",
    "blossom", "cookie", "watermelon"};
constexpr std::array places{Backdrop::Party, Backdrop::Kitchen, Backdrop::Garden, Backdrop::Shop, Backdrop::Playroom};

// From the bottom up.
std::vector<Rect> tiersOf(int count)
{
    // More tiers are flatter ones, for total heights of 200, 284 and 324. The lookup is unchecked,
    // so `count` must be from 1 to 3.
    const double height = std::array{200, 142, 108}[count - 1];
    std::vector<Rect> tiers;
    for (int index = 0; index < count; ++index) {
        // Each tier is 58 narrower on either side than the one below: three tiers are 460, 344 and
        // 228 wide.
        const double width = 400 + 20 * count - 116 * index;
        tiers.push_back({standTop.x - width / 2, standTop.y - height * (index + 1), width, height});
    }
    return tiers;
}

Art sponge(const Rect& tier, Color color)
{
    Art crumbs;
    for (const auto place :
        {Point{0.14, 0.4}, Point{0.36, 0.24}, Point{0.6, 0.44}, Point{0.84, 0.3}, Point{0.26, 0.88}, Point{0.72, 0.87}})
        crumbs += oval(tier.at(place.x, place.y), {13, 8}, color.darker(0.12));
    // The cream covers the height from 62% to 75%, and the crumbs are placed above and below that
    // band.
    return box(tier, color, 18) + crumbs
        + box({tier.x, tier.at(0, 0.62).y, tier.width, tier.height * 0.13}, palette::cream);
}

Art icing(const Rect& tier, Color color)
{
    const double depth = tier.height * 0.24;
    // The number is odd, so that with every second drip drawn there is one at either end. A tier
    // 460 wide gets 9 steps of about 52 and 5 drips, alternately longer and shorter.
    const int drips = static_cast<int>(tier.width / 100) * 2 + 1;
    const double step = (tier.width + 12) / drips;
    auto coat = roundedRect({tier.x - 6, tier.y - 6, tier.width + 12, depth + 6}, 16);
    for (int drip = 0; drip < drips; drip += 2)
        coat.add(
            roundedRect({tier.x - 6 + drip * step, tier.y + 2, step, depth + (drip % 4 == 0 ? 24 : 16)}, step / 2));
    return fill(soften(coat, 9), color)
        + line(segment(tier.at(0.08, 0.07), tier.at(0.26, 0.07)), color.lighter(0.5), 7);
}

Art pipingBag(Color color)
{
    const auto bag = shape("M-14 50 H14 L7 80 H-7z", palette::grey)
        + shape("M-24 -104 H24 L8 -76 H-8z", color.lighter(0.5))
        + shape("M-15 54 Q-62 -20 -50 -52 Q-40 -78 0 -80 Q40 -78 50 -52 Q62 -20 15 54z", color)
        + stroke("M-32 -48 Q-34 -22 -18 10", color.lighter(0.55), 9) + stroke("M-12 -80 H12", palette::white, 9)
        + disc({0, 92}, 15, color);
    return bag.turned(38);
}

Art garland(const Rect& tier, std::string_view name)
{
    // Pictures take half the height of the tier, up to 84, and the spacing gives way on narrow
    // tiers: at 228 x 108 they are 54 large and 71 apart, not 92.
    const double side = std::min(tier.height * 0.5, 84.0);
    Art art;
    for (const auto place : row(3, tier.at(0.5, 0.72), std::min(tier.width / 3.2, side * 1.7)))
        art += withRim(picture(name, side), 3).moved(place);
    return art;
}

std::vector<Point> candleFeet(const Rect& topTier, int count)
{
    // The extra 0.6 leaves a margin at the ends: five candles on a tier 228 wide stand about 41
    // apart, 163 from first to last.
    return row(count, topTier.at(0.5, 0), std::min(70.0, topTier.width / (count + 0.6)));
}

Art candles(const std::vector<Point>& feet)
{
    Art art;
    std::size_t index = 0;
    for (const auto foot : feet) {
        // Steps of five through the rainbow, wrapping round, keep neighbouring candles from having
        // adjacent colours of the palette.
        const auto candle = box({-13, -84, 26, 84}, palette::rainbow[index++ * 5 % palette::rainbow.size()], 6)
            + repeated(stroke("M-10 -62 L10 -72", palette::white, 5), 3, {0, 24})
            + stroke("M0 -84 V-94", palette::ink, 4);
        art += candle.moved(foot);
    }
    return art;
}

Art flames(const std::vector<Point>& feet)
{
    const auto flame = shape("M0 -46 Q30 -4 0 2 Q-30 -4 0 -46z", palette::orange)
        + shape("M0 -26 Q15 -3 0 0 Q-15 -3 0 -26z", palette::sun);
    Art art;
    for (const auto foot : feet)
        art += flame.moved(foot + Point{0, -92});
    return art;
}

Art cakeStand(Color color)
{
    return (groundShadow(380).moved({0, 82})
        + shape("M-40 16 H40 Q44 66 120 84 H-120 Q-44 66 -40 16z", color.darker(0.1))
        + box({-268, -2, 536, 24}, color, 12))
        .moved(standTop);
}

Game makeGame(Level& level)
{
    // Levels 0 and 1 have one tier, 2 to 6 have two, and from 7 on there are three. The candles go
    // on the last rectangle, which is the top tier.
    const auto tiers = tiersOf(std::min(3, 1 + (level.index + 3) / 5));
    const auto feet = candleFeet(tiers.back(), 2 + level.index % 4);
    const int count = static_cast<int>(tiers.size());

    Assembly assembly{
        .panelPlace = level.index == gameWithFullPanel ? PanelPlace::FullSide : PanelPlace::Side,
        .scenery = cakeStand(palette::rainbow[(level.index + 4) % palette::rainbow.size()]),
        .onlooker = onlooker(Occasion::Birthday, {-378, 310}, level.index, 0.64),
    };
    std::vector<SetPart> coats;
    std::vector<SetPart> garlands;
    Names cast{std::to_string(feet.size()) + " candles"};
    for (int index = 0; index < count; ++index) {
        const auto& tier = tiers[index];
        // Neighbouring tiers get neighbouring entries, so up to three tiers never share a
        // decoration. This has to come before the garland is made, which reads the name back from
        // the end of `cast`.
        cast.push_back(decorations[(level.index * 3 + index) % decorations.size()]);
        const auto dough = sponges[(level.index + index) % sponges.size()];
        const auto cream = icings[(level.index + index) % icings.size()];
        // A tier is a set of its own, so it cannot be laid before the one below it. Coats and
        // garlands are collected and pushed after the loop as one set each: three tiers make six
        // sets with ten parts.
        assembly.sets.push_back({{sponge(tier, dough), index + 1, sponge({0, 0, 210, 150 - 14 * index}, dough)}});
        coats.push_back({icing(tier, cream), index + 1, pipingBag(cream)});
        garlands.push_back({garland(tier, cast.back()), index + 1, picture(cast.back(), 140)});
    }
    assembly.sets.push_back(coats);
    assembly.sets.push_back(garlands);
    // The candles are a single part, numbered after the last tier. Their sample is drawn closer
    // together, 32 apart, and then enlarged.
    assembly.sets.push_back(
        {{candles(feet), count + 1, candles(row(static_cast<int>(feet.size()), {}, 32)).scaled(1.5)}});
    assembly.life.add(looping(flames(feet), motion::bob(3, 8)));
    // Clear of the right edge of the narrowest stage.
    assembly.life.add(audience({368, 232}, level.cycle(places), level.index));

    Game game{
        .className = "DragDrop_Sets",
        .name = level.index == gameWithFullPanel ? "Birthdayparty_cake_game2" : "",
        .n = assembly.partCount(),
        .instruction = "layer_the_cake",
        .backdrop = level.cycle(places),
        .hand = Hand::Drag,
        .tile = withRim(assembly.whole() + flames(feet), 10),
        .cast = cast,
    };
    game.setScene(sceneOf(assembly));
    return game;
}

}

Recipe layerCake()
{
    return {"layer_cake", makeGame};
}

}
