/*
 * Makes three kinds of bakery game, which makeGame takes in turn. Each thing on the stage is
 * driven by a Steps object: step() claims the frames of one tap, become() sets the lasting look
 * from a given frame, and short-lived pieces are laid over the frames between. The helpers add
 * their steps in the order in which the child will tap, so the order of calls is the order of
 * play. progressGame then joins the clips, the scene and the sounds into a game.
 */
#include "games/tap/growing/Steps.h"
#include "kit/ArtOperations.h"
#include "kit/Containers.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "kit/Snapshot.h"
#include "vocabulary/Vocabulary.h"

// Taps bake a cake from its ingredients, decorate cupcakes, and light birthday candles.

namespace content {

namespace {

using namespace sketch;

// `topping` is both the name of a picture and a word for the game's cast.
struct Flavour {
    const char* topping;
    Color sponge;
    Color icing;
};

constexpr std::array<Flavour, 5> flavours{{
    {"strawberry", rgb(0xf2b257), palette::pink},
    {"cherries", rgb(0x9b6644), rgb(0xfff3dc)},
    {"blueberries", rgb(0xf5bf6e), rgb(0xa98df5)},
    {"orange", rgb(0xb97c52), rgb(0xffa95c)},
    {"kiwi", rgb(0xf2b257), rgb(0x7fd99a)},
}};

// Everything here stands on the origin.

Art sponge(Size size, const Flavour& flavour)
{
    // The pale band of filling is measured from the sponge's height: at 150 it lies between 39 and
    // 57 above the base.
    return box({-size.width / 2, -size.height, size.width, size.height}, flavour.sponge, 24)
        + box({-size.width / 2, -size.height * 0.38, size.width, size.height * 0.12}, flavour.icing.lighter(0.45));
}

Art icing(Size size, const Flavour& flavour)
{
    // A width of 400 gives 7 drips, 412 / 7 or about 59 apart. The width has to be at least 56, or
    // there is no drip to divide by.
    const int drips = static_cast<int>(size.width / 56);
    const double step = (size.width + 12) / drips;
    // The top and all drips are gathered in one path, so they fill as a single shape without
    // seams.
    Path glaze = roundedRect({-size.width / 2 - 6, -size.height - 8, size.width + 12, 52}, 24);
    Art sprinkles;
    int index = 0;
    for (const auto place : row(drips, {0, -size.height + 14}, step)) {
        // Drips are 44 and 62 long by turns, and rounded by half their width.
        glaze.add(roundedRect({place.x - step / 2, place.y, step, 44 + index % 2 * 18}, step / 2));
        sprinkles += line(segment({-6, 0}, {6, 0}).turned(index * 65).moved(place + Point{0, 8 + index % 2 * 16}),
            palette::rainbow[index % 6], 7);
        ++index;
    }
    return fill(glaze, flavour.icing) + sprinkles;
}

Art toppings(int count, Point centre, double step, const Flavour& flavour)
{
    Art fruit;
    for (const auto place : row(count, centre, step))
        fruit += picture(flavour.topping, 62).standingOn(place);
    return fruit;
}

Art platter(double width)
{
    return groundShadow(width).moved({0, 20}) + raised(roundedRect({-width / 2, -4, width, 18}, 9), palette::white);
}

// From the foot to the tip of the wick. Whoever scales a candle has to scale this too in order to
// find the wick.
constexpr double candleHeight = 130;

Art candle(Color color)
{
    const auto wax = roundedRect({-19, -candleHeight + 16, 38, candleHeight - 16}, 9);
    // The stripes reach past both sides of the wax and are cut to its outline. The wick runs the
    // whole height, but the wax leaves only its top 16 in view.
    const auto stripes = repeated(stroke("M-24 -8 L24 -30", palette::white.withAlpha(0.75), 10), 4, {0, -30});
    return line(segment({0, -candleHeight}, {}), palette::ink, 5) + fill(wax, color) + clipped(stripes, wax);
}

Clip flame()
{
    // The tongue is rooted near the origin, so the flame can be put straight on a wick, and its
    // smaller core stays at the foot when scaled. The glow is added apart and does not sway.
    const auto tongue = svgPath("M0 6 C-34 6 -30 -34 0 -68 C30 -34 34 6 0 6 z");
    Clip clip;
    clip.add(fill(circle({0, -24}, 72), radialGradient({0, -24}, 72, rgb(0xffe680), rgb(0xffe680).withAlpha(0))));
    clip.add(fill(tongue, palette::orange) + fill(tongue.scaled(0.6), rgb(0xffe66b))).play(motion::sway(8, 18));
    return clip;
}

// Two animals in party hats, one on each side, with their feet at `y`.
std::array<Onlooker, 2> guests(int variant, double y, double scale = 0.58)
{
    constexpr std::array species{
        "bear", "cat", "panda", "pig", "fox", "koala", "monkey", "frog", "tiger", "dog", "mouse"};
    // The two indices are neighbours in a list of eleven, so the pair always differs. Variant 5
    // gives 10 and 11 % 11 = 0, the mouse and the bear.
    const auto guest = [&](int index) { return Onlooker::partyGuest(species[index % species.size()], scale); };
    const double x = narrowestStage / 2 - 175 * scale;
    return {guest(2 * variant).at({-x, y}).onNarrowestStage(), guest(2 * variant + 1).at({x, y}).onNarrowestStage()};
}

// Each guest cheers for the thing nearest to it.
void invite(std::vector<Placed>& things, const std::array<Onlooker, 2>& pair)
{
    // There has to be at least one thing. If there is just one, it gets both guests.
    things.front().addOnlooker(pair[0]);
    things.back().addOnlooker(pair[1]);
}

// A spark flies to the wick, which then burns for good.
void addLighting(Steps& steps, Point wick)
{
    // The spark needs 6 frames to reach the wick and 2 to fade. The flame and the burst start at
    // tap + 6, as it arrives, and the flame is given no end.
    const auto span = steps.step(16);
    steps.addDuring(span, plumpStar(24))
        .at(wick)
        .play(Motion({.at = {70, -70}, .turn = 120}).to(6, {}, Ease::In).to(2, {.alpha = 0}), span.tap);
    steps.add(flame()).from(span.tap + 6).at(wick).play(motion::popIn(8), span.tap + 6);
    steps.add(starBurst(100)).from(span.tap + 6).at(wick);
}

// The topping drops onto what is there, and stays.
void addDropped(Steps& steps, Art& look, const Art& topping)
{
    // The piece falls on frames tap + 1 to tap + 7, and on tap + 8 the new look replaces it.
    // `look` is the caller's and keeps the topping, so the next call builds on it.
    const auto span = steps.step(14);
    const int landed = span.tap + 8;
    steps.add(topping)
        .during(span.tap + 1, landed - 1)
        .play(Motion({.at = {0, -130}, .alpha = 0.3}).to(7, {}, Ease::In), span.tap);
    look += topping;
    steps.become(look, landed);
}

// A cake in two tiers whose candles are separate things, each lit by a single tap.
Game candlesGame(int round)
{
    constexpr Point foot{0, 290};
    const int count = 2 + round;
    const auto flavour = flavours[(round + 2) % flavours.size()];
    // Round 0 has 2 candles on tiers 324 and 424 wide, round 3 has 5 on 588 and 646. The
    // subtracted terms slow the growth.
    const Size upper{count * 112 + 100 - round * 24, 150};
    const Size lower{upper.width + 100 - round * 14, 150};
    // The fruit stands round the foot of the upper tier. One gap fewer than there are pieces makes
    // the row exactly as wide as that tier: in round 0, 4 pieces with 3 gaps of 108 cover 324.
    const auto cake = platter(lower.width + 70) + sponge(lower, flavour) + icing(lower, flavour)
        + (sponge(upper, flavour) + icing(upper, flavour)).moved({0, -lower.height})
        + toppings(count + 2, {0, -lower.height + 14}, upper.width / (count + 1), flavour);

    Scene scene;
    scene.add(cake).at(foot);
    auto tile = cake;
    std::vector<Placed> candles;
    for (const auto place : row(count, {0, 8 - lower.height - upper.height}, 124)) {
        // candles.size() is the place of the candle being made. Steps of 5 in a cycle of 6 walk
        // back one colour at a time, so up to six candles all differ.
        const auto wax = candle(palette::rainbow[(candles.size() * 5 + round) % 6]).scaled(1.2);
        const Point wick{0, -candleHeight * 1.2};
        // 120 wide, while the candles are 124 apart, so the areas of neighbours do not overlap.
        Steps steps({-60, -240, 120, 270});
        steps.become(wax, 1);
        addLighting(steps, wick);
        candles.push_back({steps.clip(), foot + place});
        // The tile is a still picture, so it takes a snapshot of the flame.
        tile += (wax + snapshot(flame()).moved(wick)).moved(place);
    }
    // The guests shrink from 0.62 to 0.47 by round 3, as the cake grows wider.
    invite(candles, guests(round, 215, 0.62 - round * 0.05));
    return progressGame(scene, candles,
        {.instruction = "tap_candles",
            .backdrop = round % 2 ? Backdrop::Night : Backdrop::Party,
            .sounds = {.right = stockSound("whoosh"), .final = stockSound("sparkle")},
            .tile = tile,
            .cast = {"candles", flavour.topping}});
}

// One cupcake more in each round, every one needing four taps: icing, fruit, candle and flame.
Game cupcakesGame(int round)
{
    const int count = 1 + round;
    // at() throws for a round past 3, so a further round needs a further scale.
    const double scale = std::array{1.25, 1.2, 1.1, 0.9}.at(round);
    Scene scene;
    Game game{.instruction = "tap_cupcakes",
        .backdrop = round % 2 ? Backdrop::Party : Backdrop::Shop,
        .sounds = {.right = stockSound("plop"), .final = stockSound("sparkle")}};
    std::vector<Placed> cupcakes;
    // Three or more cupcakes stand higher, which leaves room for the front row of onlookers below,
    // and share a width of 930.
    for (const auto place : row(count, {0, count > 2 ? 200 : 255}, count > 2 ? 930 / count : 290)) {
        const int variant = round + static_cast<int>(cupcakes.size());
        const auto flavour = flavours[variant % flavours.size()];
        const auto paper = palette::rainbow[(variant * 5 + 4) % 6];
        const auto bun = oval({0, -112}, {204, 104}, flavour.sponge.darker(0.08))
            + fill(roundedPolygon({{-104, -108}, {104, -108}, {76, 0}, {-76, 0}}, 14), paper)
            + mirrored(stroke("M22 -96 L17 -12 M66 -96 L50 -12", paper.lighter(0.4), 9));
        const auto swirl = box({-106, -172, 212, 62}, flavour.icing.darker(0.06), 31)
            + box({-80, -214, 160, 58}, flavour.icing, 29) + box({-48, -248, 96, 50}, flavour.icing.lighter(0.25), 25);
        const auto fruit = toppings(2, {0, -132}, 112, flavour);
        const auto wax = candle(paper).scaled(0.75).moved({0, -238});
        // The candle's foot is at -238 and the candle is scaled by 0.75 before the whole cupcake
        // is scaled, so the wick is at -335.5 times the scale.
        const Point wick{0, (-238 - candleHeight * 0.75) * scale};

        Steps steps(Rect(-112 * scale, -390 * scale, 224 * scale, 390 * scale));
        auto look = bun.scaled(scale);
        steps.become(look, 1);
        // Bottom to top, since each piece is laid over the look so far.
        for (const auto& topping : {swirl, fruit, wax})
            addDropped(steps, look, topping.scaled(scale));
        addLighting(steps, wick);
        scene.add(platter(220 * scale)).at(place);
        // Has to follow the drops, when `look` is the finished cupcake. Two are enough for the
        // tile.
        if (cupcakes.size() < 2)
            game.tile += (look + snapshot(flame()).moved(wick)).moved(place * 0.85);
        game.cast.push_back(flavour.topping);
        cupcakes.push_back({steps.clip(), place});
    }
    if (count <= 2) {
        invite(cupcakes, guests(4 + round * 5, 200));
    } else {
        const auto [left, right] = guests(round, 0, frontRowScale);
        addFrontRow(cupcakes, left, right);
    }
    return progressGame(scene, cupcakes, game);
}

// `inBowl` colours both the drops being poured and the patch they leave in the bowl.
struct Ingredient {
    Art art;
    Color inBowl;
};

std::vector<Ingredient> ingredientsOf(const Flavour& flavour, int count)
{
    const auto flour = shape("M-50 -66 H50 L44 -44 Q70 20 56 68 H-56 Q-70 20 -44 -44 z", rgb(0xe6c08a))
        + shape("M-44 -66 Q0 -108 44 -66 z", palette::white) + disc({0, 16}, 38, palette::cream)
        + picture("wheat", 56).moved({0, 16});
    std::vector<Ingredient> all{{flour, palette::white}, {picture("egg", 110), palette::sun},
        {picture("milk", 140), palette::cream}, {picture("butter", 140), rgb(0xffe680)},
        {picture(flavour.topping, 110), flavour.icing}};
    // Cuts from the end: round 0 keeps flour and egg, and the topping comes in only with all five.
    // A count above five would add blank ingredients.
    all.resize(count);
    return all;
}

Art oven(Color color, Color light)
{
    return groundShadow(440) + box({-210, -350, 420, 350}, color, 34) + box({-184, -268, 368, 244}, palette::cream, 24)
        + box({-166, -232, 332, 192}, light, 18) + box({-90, -258, 180, 14}, palette::grey, 7)
        + repeated(disc({-135, -308}, 20, palette::cream) + stroke("M-135 -308 v-12", color, 6), 4, {90, 0});
}

// The thing hops on the spot while it is the next to be used, and before that stands still.
void addWaiting(Steps& steps, const Art& art, Point place, Steps::Span span)
{
    // If the first tap is on frame 1 there is no earlier frame to stand still on.
    if (span.tap > 1)
        steps.add(art).during(1, span.tap - 1).at(place);
    steps.add(looping(withRim(art, 6), motion::bounce(20, 14).wait(6))).on(span.tap).at(place);
}

void addMixing(Steps& steps, const std::vector<Ingredient>& ingredients, const Flavour& flavour, Color glaze)
{
    // None is near the Next button, since a child taps the thing that hops.
    constexpr std::array<Point, 5> places{{{-270, -70}, {255, -135}, {-400, -60}, {385, -125}, {-160, -10}}};
    // On the right, away from the last ingredient, which waits on the left.
    constexpr Point whiskPlace{245, -40};
    const auto basin = bowl({380, 220}, glaze).moved({0, -110});
    // The contents go between the back and the front of the bowl, so they appear to lie inside it.
    const auto filled = [&](const Art& contents) { return groundShadow(320) + basin.back + contents + basin.front; };
    const Point above = basin.mouth - Point{0, 140};

    Art contents;
    steps.become(filled({}), 1);
    size_t index = 0;
    for (const auto& [art, color] : ingredients) {
        // 8 frames for the leap to the bowl, the others for pouring.
        const auto span = steps.step(8 + pouringFrames);
        const auto place = places[index];
        addWaiting(steps, art, place, span);
        steps.add(art)
            .during(span.tap + 1, span.tap + 9)
            .at(place)
            .play(motion::leapBy(above - place + Point{50, 20}, 60, 8), span.tap);
        steps.addDuring({span.tap + 7, span.end}, pouring(art, art.bounds().at(0.1, 0.2), disc({}, 14, color), 130))
            .at(above);
        // The first ingredient covers the surface with a patch of 300 by 76. Later ones are 110 by
        // 64 and shifted sideways, so the earlier ones still show.
        contents += oval(basin.mouth + Point{std::array{0, -70, 70, -20, 30}[index], 18},
            {index ? 110 : 300, index ? 64 : 76}, color);
        // Changes before the step ends, so that the bowl fills while the stream is still running.
        steps.become(filled(contents), span.end - 10);
        ++index;
    }

    const auto whisk = picture("whisk", 170);
    const auto span = steps.step(34);
    addWaiting(steps, whisk.turned(45), whiskPlace, span);
    steps.addDuring(span, whisk.turned(150).scaled(1.3))
        .at(basin.mouth - Point{0, 70})
        .play(motion::drift({80, 0}, 10).repeated(3), span.tap);
    // Stirring replaces the separate patches with one batter in the colour of the sponge, about
    // halfway through the step.
    steps.become(filled(oval(basin.mouth + Point{0, 12}, {330, 70}, flavour.sponge)
                     + line(arc({}, 1, 170, 400).scaled(90, 14).moved(basin.mouth), flavour.sponge.darker(0.12), 6)),
        span.tap + 18);
}

// Seen from the waist up, behind the worktop.
Clip cookBehind(double worktopEdge, int variant)
{
    // The mask ends at the worktop's edge while the child's origin is 112 below it, which hides
    // the legs.
    Clip clip;
    clip.add(Onlooker::ofChild(variant, "cook", 0.8).waiting).at(-250, worktopEdge + 112);
    return clip.mask(rect({-460, worktopEdge - 400, 360, 400}));
}

// One thing with many taps: the ingredients, then whisk, oven, baking, serving, icing, topping and
// flame. That is 9 in round 0, and one more in each round after it.
Game bakingGame(int round)
{
    constexpr Size size{400, 210};
    constexpr Point foot{0, 230};
    constexpr double wallFoot = 60;
    const auto flavour = flavours[round % flavours.size()];
    const auto color = palette::rainbow[(round * 5 + 5) % 6];
    Steps steps({-465, -430, 930, 400});
    // Added first, to be behind the rest. The reference is kept because the frame on which the
    // cook leaves is known only at serving. The edge is converted from the scene to the clip,
    // which stands at `foot`: 60 - 230 = -170.
    auto& cook = steps.add(cookBehind(wallFoot - foot.y, round + 1));
    addMixing(steps, ingredientsOf(flavour, 2 + round), flavour, color);

    const auto inOven = [&](Color light, double height) {
        return oven(color, light) + box({-110, -70 - height, 220, height}, flavour.sponge, 22)
            + box({-124, -96, 248, 50}, palette::grey, 10);
    };
    steps.become(inOven(palette::ink.lighter(0.2), 40), steps.step(10).tap + 1);
    const auto baking = steps.step(36);
    // Three looks of 12 frames fill the step of 36. The cake rises from 66 through 98 to 130 while
    // the light turns from red towards orange.
    for (int stage = 0; stage < 3; ++stage)
        steps.become(
            inOven(palette::red.mixed(palette::orange, stage * 0.3), 66 + stage * 32), baking.tap + 1 + stage * 12);

    auto cake = platter(size.width + 80) + sponge(size, flavour);
    const auto serving = steps.step(12);
    cook.during(1, serving.tap);
    steps.become(cake, serving.tap + 1);
    steps.add(starBurst(300)).from(serving.tap + 1).at(0, -130);
    addDropped(steps, cake, icing(size, flavour));
    addDropped(steps, cake, toppings(4, {0, 6 - size.height}, 100, flavour) + candle(color).moved({0, -size.height}));
    // The candle stands unscaled on top of the sponge, so the wick is at -210 - 130 = -340.
    addLighting(steps, {0, -size.height - candleHeight});
    // Comes after the last step, because lastFrame() has to be the final one: the guests wait from
    // serving until then and cheer on it.
    for (const auto& guest : guests(5 + round, -50)) {
        steps.add(guest.shownWaiting()).during(serving.tap + 1, steps.lastFrame() - 1);
        steps.add(guest.shownCheering()).from(steps.lastFrame());
    }

    return progressGame(Scene(), {{steps.clip(), foot}},
        {.instruction = "tap_to_bake",
            .backdrop = Backdrop::Kitchen,
            .sounds = {.right = stockSound("plop"), .final = stockSound("sparkle")},
            .tile = inOven(palette::red, 120).moved({-120, -60}) + withRim(cake.scaled(0.75), 8).moved({130, 20}),
            .cast = {"oven", flavour.topping}});
}

Game makeGame(Level& level)
{
    constexpr std::array kinds{candlesGame, cupcakesGame, bakingGame};
    // The same list goes to both calls: cycle picks the kind of game, and lap supplies its round.
    // The rounds have to stay within 0 to 3, the range cupcakesGame can serve.
    return level.cycle(kinds)(level.lap(kinds));
}

}

Recipe bakeryTaps()
{
    return {"bakery_taps", makeGame};
}

}
