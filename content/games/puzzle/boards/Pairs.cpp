/*
 * Makes matching games in which cards on an upper shelf belong with cards on a lower one, as like
 * with like or as two things that go together. makeGame picks the kind and the pairs from the
 * level's index, and gameOf lays out either kind. The number of pairs sets the card side, from
 * which the cards, the stall and the pets behind the cards take their size. A round needs at least
 * two pairs.
 */
#include "games/Game.h"
#include "games/StockSound.h"
#include "games/puzzle/Audience.h"
#include "games/puzzle/boards/Distinct.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

#include <algorithm>
#include <fmt/core.h>

// Cards stand on the two shelves of a stall. Each on the upper has its twin, or what belongs with it, on the lower.

namespace content {

using namespace boards;

namespace {

struct Pair {
    std::string upper;
    std::string lower;
};

struct Round {
    Backdrop backdrop;
    std::vector<Pair> pairs;
};

// Within a round, nothing goes with anything but its own partner.
const std::vector<Round>& partnerRounds()
{
    using enum Backdrop;
    // makeGame walks through these by index, so their order is the playing order: five rounds of
    // three pairs, five of four, five of five. Adding or removing one also moves the level at
    // which twins give way to partners.
    static const std::vector<Round> rounds{
        {Meadow, {{"rabbit", "carrot"}, {"dog", "bone"}, {"monkey", "banana"}}},
        {Fair, {{"firefighter", "fire-engine"}, {"police-officer", "police-car"}, {"farmer", "tractor"}}},
        {Farm, {{"cow", "milk"}, {"hen", "egg"}, {"bee", "honey"}}},
        {Bathroom, {{"toothbrush", "tooth"}, {"bathtub", "rubber-duck"}, {"toilet", "toilet-paper"}}},
        {Snow, {{"rain", "umbrella"}, {"sun", "sunglasses"}, {"snowflake", "snowman"}}},
        {Forest, {{"squirrel", "acorn"}, {"dove", "nest"}, {"spider", "web"}, {"beaver", "log"}}},
        {Kitchen, {{"teapot", "cup"}, {"cake", "candle"}, {"bread", "butter"}, {"spaghetti", "fork"}}},
        {Bedroom, {{"bed", "pillow"}, {"socks", "sneaker"}, {"door", "key"}, {"baby", "baby-bottle"}}},
        {Jungle, {{"panda", "bamboo"}, {"monkey", "banana"}, {"mouse", "cheese"}, {"cat", "fish"}}},
        {Stage, {{"cook", "pot"}, {"doctor", "stethoscope"}, {"singer", "microphone"}, {"astronaut", "rocket"}}},
        {Garden,
            {{"watering-can", "seedling"}, {"dog", "doghouse"}, {"dove", "nest"}, {"soccer-ball", "goal"},
                {"rain", "umbrella"}}},
        {Playroom,
            {{"paintbrush", "palette"}, {"pencil", "notebook"}, {"tennis-racket", "tennis-ball"},
                {"top-hat", "magic-wand"}, {"flashlight", "battery"}}},
        {Beach,
            {{"bucket", "sandcastle"}, {"ambulance", "hospital"}, {"letter", "mailbox"}, {"ship", "anchor"},
                {"pilot", "airplane"}}},
        {Farm, {{"sheep", "yarn"}, {"mouse", "cheese"}, {"rabbit", "carrot"}, {"hen", "egg"}, {"farmer", "tractor"}}},
        {Fair,
            {{"princess", "crown"}, {"artist", "palette"}, {"builder", "bricks"}, {"alien", "flying-saucer"},
                {"baby", "baby-bottle"}}},
    };
    return rounds;
}

// Decides the shape of the cards, their border colours, the instruction and the class name.
enum class Kinship { Twins, Partners };

// Low enough for the cards at the top left to keep clear of Back at 4:3, and high enough for those at the bottom right
// to keep clear of Next.
constexpr double upperShelf = -20;
// The upper plank ends at 0, so a card of 186 on this shelf has 14 left above it, less the lip
// height.
constexpr double lowerShelf = 200;

// Twins lie on square cards and partners on arched ones, so that the child knows which is asked.
Art cardOf(const std::string& name, Kinship kinship, double side, Color face, Color border)
{
    constexpr double edge = 9;
    // Used twice, at the full side for the border and 9 smaller all round for the face: a side of
    // 186 gives a face of 168.
    const auto outline = [&](double width) {
        if (kinship == Kinship::Twins)
            return roundedRect(Size{width, width}, width * 0.14);
        // The rectangle ends level with the bottom of the circle, so the arch is still width by
        // width and both kinds of card fit the same row.
        return unite(circle(width / 2), roundedRect(Rect{-width / 2, -20, width, width / 2 + 20}, 20));
    };
    const auto shown
        = kinship == Kinship::Twins ? picture(name, side * 0.74) : picture(name, side * 0.66).moved({0, 8});
    return raised(outline(side), border) + fill(outline(side - 2 * edge), face) + shown;
}

// Gives the two looks of a card, the plain one first and the chosen one second.
Clip pieceOf(const std::string& name, Kinship kinship, double side, Color border)
{
    const auto selected = withRim(cardOf(name, kinship, side, rgb(0xfff0b3), palette::sun), 7).scaled(1.04);
    Clip chosen;
    chosen.add(selected).play(motion::bounce(10, 14).wait(4));
    chosen.add(twinkling({side, side}, 6));
    return looks({cardOf(name, kinship, side, palette::white, border), chosen});
}

// Who hides behind a card: a laughing pet with its picture. Those of a pair are twins, and hop in step.
Clip hider(const Pet& twin, const std::string& name, double side, int pair)
{
    constexpr double hop = 0.06;
    const auto body = twin.art(Mood::Happy);
    const double scale = std::min(side * 0.86 / body.height(), side * 0.8 / body.width());
    Clip figure;
    figure.add(body).scaled(scale);
    figure.add(withRim(picture(name, side * 0.34), 3).standingOn({}));
    // The wait depends only on the pair, so both pets of a pair start together and each further
    // pair 5 later: 20, 25, 30.
    return looping(figure, motion::bounce(side * hop, 12).repeated(2).wait(20 + pair * 5));
}

Art stall(double width, double cardSide, Color color)
{
    using namespace sketch;
    constexpr double feet = 330;
    constexpr double awningHeight = 50;
    const double half = width / 2;
    const double eaves = upperShelf - cardSide - 34;
    const auto wall = box({-half, eaves, width, lowerShelf - eaves}, color.lighter(0.8));
    const auto post = groundShadow(90).moved({half - 4, feet})
        + box({half - 14, eaves, 20, feet - eaves}, palette::wood.darker(0.12), 8);
    const auto plank = box({-half - 12, upperShelf, width + 24, 20}, palette::wood, 10);

    // Always odd, so that the awning ends in the same colour on both sides. A width of 812 gives 5
    // * 2 + 1 = 11 stripes.
    const int stripes = static_cast<int>(width / 140) * 2 + 1;
    const double stripeWidth = (width + 24) / stripes;
    Art valance;
    for (int index = 0; const auto place : row(stripes, {}, stripeWidth)) {
        const auto stripe = box({-stripeWidth / 2, -awningHeight, stripeWidth, awningHeight}, color)
            + oval({}, {stripeWidth, 40}, color);
        valance += (index++ % 2 ? recolored(stripe, color, palette::white) : stripe).moved(place);
    }
    // The order is the depth: the lower valance begins 10 below the top of its shelf, and the
    // planks come last to cover that edge.
    return layered({wall, mirrored(post), valance.moved({0, eaves}), valance.moved({0, lowerShelf + 10 + awningHeight}),
        box({-half - 20, eaves - awningHeight - 10, width + 40, 18}, color.darker(0.15), 9), plank,
        plank.moved({0, lowerShelf - upperShelf})});
}

Game gameOf(const Round& round, Kinship kinship, Level& level)
{
    const int count = static_cast<int>(round.pairs.size());
    // Three pairs stand 260 apart with cards of 186. Five stand 184 apart with cards of 168, which
    // keeps 16 free between neighbours.
    const double step = std::min(260.0, 920.0 / count);
    const double side = std::min(186.0, step - 16);
    const Point aboveShelf{0, -side / 2 - lipHeight};
    const Point toFeet{0, side / 2 + 3};
    const auto uppers = row(count, Point{0, upperShelf} + aboveShelf, step);
    const auto lowers = row(count, Point{0, lowerShelf} + aboveShelf, step);
    // A derangement leaves no index in its place, so no lower card stands straight under its
    // partner. There is none for a single pair.
    const auto lowerOf = level.random.derangement(count);
    const auto upperBorder = level.cycle(std::array{palette::coral, palette::violet, palette::leaf});
    const auto lowerBorder = kinship == Kinship::Twins ? upperBorder : palette::sky;

    Game game{
        .className = kinship == Kinship::Twins ? "MatchObjects_Act" : "MatchObjects_Act1",
        .n = count,
        .instruction = kinship == Kinship::Twins ? "find_the_twins" : "find_the_partners",
        .backdrop = asDryLand(round.backdrop),
        .sounds = {.right = stockSound("pop"), .final = "CommonSounds/Boards/pair.mp3"},
    };

    Scene scene;
    scene.add(stall(count * step + 32, side, upperBorder));
    for (int index = 0; index < count; ++index) {
        const auto& [upper, lower] = round.pairs[index];
        // One pet serves both cards of a pair. Level 3 with three pairs takes the numbers 6, 7 and
        // 8, and level 4 starts again at 8.
        const auto twin = petNumber(level.index * 2 + index);
        // The pets are added before the cards so as to lie behind them, and leave the touch to the
        // card in front.
        scene.add(hider(twin, upper, side, index)).at(uppers[index] + toFeet).untouchable();
        scene.add(hider(twin, lower, side, index)).at(lowers[lowerOf[index]] + toFeet).untouchable();
        // The number ties the two cards of a pair together, as in obj1_1 and obj1_2, wherever the
        // lower one stands.
        scene.add(fmt::format("obj{}_1", index + 1), pieceOf(upper, kinship, side, upperBorder))
            .at(uppers[index])
            .touchTarget();
        scene.add(fmt::format("obj{}_2", index + 1), pieceOf(lower, kinship, side, lowerBorder))
            .at(lowers[lowerOf[index]])
            .touchTarget();
        game.cast.push_back(upper + "+" + lower);
    }
    scene.hand(uppers.front());
    game.setScene(scene);

    const auto& first = round.pairs.front();
    game.tile = cardOf(first.upper, kinship, 140, palette::white, upperBorder).turned(-8)
        + cardOf(first.lower, kinship, 140, palette::white, lowerBorder).turned(8).moved({112, 60});
    return game;
}

Game makeGame(Level& level)
{
    // The partner rounds fill the last levels. Of 20 levels, 0 to 4 are twins and 5 to 19 take the
    // 15 rounds in turn. With 15 levels or fewer there are no twins, and the division by twinGames
    // below is not reached.
    const int twinGames = level.count - static_cast<int>(partnerRounds().size());
    if (level.index >= twinGames)
        return gameOf(partnerRounds()[level.index - twinGames], Kinship::Partners, level);

    // Steps of 7 visit each theme before one returns, as long as the number of themes is not a
    // multiple of 7.
    const auto setting = allThemes()[(level.index * 7 + 3) % allThemes().size()];
    Round round{setting.backdrop, {}};
    // The whole-number division raises the number of things in three stretches: with 15 twin
    // games, levels 0 to 4 ask for 2, 5 to 9 for 3 and 10 to 14 for 4.
    for (const auto& name : distinctThings(setting, 2 + level.index * 3 / twinGames, level.random))
        round.pairs.push_back({name, name});
    return gameOf(round, Kinship::Twins, level);
}

}

Recipe pairs()
{
    return {"pairs", makeGame};
}

}
