#include "games/Game.h"
#include "games/StockSound.h"
#include "games/trace/lines/Matches.h"
#include "games/trace/lines/Perches.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <fmt/core.h>

// Gifts sit on shelves, swings or clouds. A line sends each to the one who waits for it.
//
// The app hides both ends of a joined pair. So the happy ending is in the scene from the start, and each end covers its
// part of it with a patch of the scenery.

namespace content {

namespace {

struct Puzzle {
    const Link& link;
    Backdrop place;
    Perch perch;
    Names things;
};

Puzzle puzzleOf(const Level& level)
{
    using enum Backdrop;
    using enum Perch;
    const Puzzle puzzles[]{
        {by::food, Meadow, Swing, {"rabbit", "monkey"}},
        {by::twin, Sea, Bubble, {"tropical-fish", "crab"}},
        {by::color, Kitchen, Shelf, {"strawberry", "lemon"}},
        {by::shadow, Town, Cloud, {"helicopter", "car"}},
        {by::parent, Farm, Swing, {"cow", "pig"}},
        {by::form, Party, Balloons, {"beach-ball", "pizza"}},
        {by::twin, Snow, Cloud, {"penguin", "snowman"}},
        {by::food, Garden, Swing, {"dog", "mouse", "pig"}},
        {by::twin, Playroom, Shelf, {"teddy-bear", "drum", "toy-boat"}},
        {by::color, Beach, Cloud, {"frog", "ladybug", "whale"}},
        {by::shadow, Savanna, Swing, {"giraffe", "elephant", "flamingo"}},
        {by::trade, Fair, Balloons, {"doctor", "builder", "artist"}},
        {by::form, Bedroom, Shelf, {"cookie", "window", "starfish"}},
        {by::partner, Bathroom, Shelf, {"toothbrush", "bathtub", "toilet"}},
        {by::parent, Jungle, Swing, {"monkey", "tiger", "panda"}},
        {by::shadow, Sky, Cloud, {"airplane", "hot-air-balloon", "kite"}},
        {by::partner, Forest, Swing, {"bee", "bird", "spider"}},
        {by::twin, Garden, Cloud, {"tulip", "butterfly", "snail", "sunflower"}},
        {by::color, Shop, Shelf, {"grapes", "carrot", "broccoli", "cheese"}},
        {by::food, Jungle, Swing, {"bear", "panda", "elephant", "monkey"}},
        {by::shadow, Sea, Bubble, {"dolphin", "octopus", "starfish", "anchor"}},
        {by::trade, Farm, Balloons, {"firefighter", "farmer", "astronaut", "cook"}},
        {by::form, Desert, Cloud, {"doughnut", "block", "party-hat", "heart"}},
        {by::parent, Meadow, Balloons, {"sheep", "fox", "koala", "lion"}},
        {by::shadow, Stage, Shelf, {"guitar", "drum", "trumpet", "maracas"}},
        {by::partner, Playroom, Shelf, {"door", "rain", "soccer-ball", "spaghetti"}},
    };
    return level.cycle(puzzles);
}

// The room for one end of a pair.
struct Spot {
    static constexpr double belowTheFeet = 20;

    Point feet;
    Size size;
    // Where its line ends, which must be the origin of its clip.
    Point peg;

    Rect box() const { return {feet.x - size.width / 2, feet.y - size.height, size.width, size.height + belowTheFeet}; }
};

struct Spots {
    std::vector<Spot> gifts;
    std::vector<Spot> hosts;
};

// Two pairs face each other across the stage. Of more, the gifts are above and their hosts below. Each keeps clear of
// Back by the top left corner and of Next by the bottom right one at every width.
Spots spotsFor(int pairs)
{
    Spots spots;
    if (pairs == 2) {
        for (const double y : {0, 312}) {
            spots.gifts.push_back({{-320, y}, {230, 220}, {-190, y - 90}});
            spots.hosts.push_back({{190, y}, {240, 268}, {62, y - 90}});
        }
        return spots;
    }
    // Four hosts move over for the Next button.
    const double width = pairs == 3 ? 230 : 190;
    const double height = pairs == 3 ? 270 : 250;
    for (const auto feet : row(pairs, {0, -84}, pairs == 3 ? 250 : 176))
        spots.gifts.push_back({feet, {width - 26, 172}, feet + Point{0, 26}});
    for (const auto feet : row(pairs, {pairs == 3 ? -26 : -75, 332}, width))
        spots.hosts.push_back({feet, {width, height}, feet - Point{0, height + 8}});
    return spots;
}

Art settingOf(const Puzzle& puzzle, const Spots& spots)
{
    Art setting = backdrop(puzzle.place, widestStage);
    for (const auto& rank : {spots.gifts, spots.hosts}) {
        for (const auto& spot : rank) {
            if (spot.feet.y < groundLine || puzzle.place == Backdrop::Sky)
                setting += perch(puzzle.perch, spot.size.width).moved(spot.feet);
            else
                setting += groundShadow(spot.size.width * 0.8).moved(spot.feet);
        }
    }
    return clipped(setting, rect(Size{widestStage, stageHeight}));
}

Clip patchOf(const Art& setting, const Spot& spot)
{
    return still(setting).mask(rect(spot.box()));
}

Art peg(Color color)
{
    using sketch::disc;
    return disc({}, 21, palette::white) + disc({}, 16, color) + disc({}, 7, palette::ink);
}

Art giftOn(const Spot& spot, const Match& match)
{
    return withRim(match.gift.fitted(Size{spot.size.width - 40, spot.size.height - 22}).standingOn({0, -4}), 5);
}

// As large as it can be and still hop and wave behind its patch.
double scaleOn(const Spot& spot, const Match& match)
{
    constexpr Size elbowRoom{60, 72};
    const auto reach = match.glad.bounds().united(match.waiting.bounds());
    return std::min(spot.size.width / (2 * std::max(-reach.left(), reach.right()) + elbowRoom.width),
        spot.size.height / (elbowRoom.height - reach.top()));
}

// With its peg brought down to a short host.
Spot fittedTo(const Match& match, Spot spot)
{
    spot.peg.y = std::max(spot.peg.y, spot.feet.y + match.waiting.bounds().top() * scaleOn(spot, match) - 28);
    return spot;
}

// Masked, so that not even a waving hand shows beside the patch.
Clip happyEnding(const Spot& spot, const Match& match)
{
    Clip clip;
    clip.add(match.glad).at(spot.feet).scaled(scaleOn(spot, match));
    return clip.mask(rect(spot.box()));
}

Clip giftEnd(const Art& setting, const Spot& spot, const Match& match, int variant)
{
    Clip clip;
    clip.add(patchOf(setting, spot)).at(-spot.peg);
    clip.add(looping(giftOn(spot, match), motion::bounce(10, 10).delayed(40 + variant * 9))).at(spot.feet - spot.peg);
    clip.add(peg(palette::coral));
    return clip.solid();
}

// The gift flies over, and in a burst of stars the patch is gone.
Clip hostEnd(const Art& setting, const Spot& spot, const Spot& giftSpot, const Match& match)
{
    constexpr int arrival = 14;
    constexpr int frames = 34;
    const double scale = scaleOn(spot, match);
    const auto gift = giftOn(giftSpot, match);
    const auto start = giftSpot.feet + gift.bounds().centre() - spot.peg;
    const auto goal = spot.feet + match.giftBox.centre() * scale - spot.peg;
    const double shrunk = match.gift.fittedInto(match.giftBox).width() * scale / gift.width();

    Clip clip;
    clip.add(patchOf(setting, spot)).during(1, arrival).at(-spot.peg);
    clip.add(match.waiting).during(1, arrival).at(spot.feet - spot.peg).scaled(scale);
    clip.add(peg(palette::sun)).on(1);
    clip.add(gift.centred())
        .during(2, arrival)
        .play(Motion({.at = start}).to(arrival - 2, {.at = goal, .scale = shrunk}), 2);
    clip.add(starBurst(190)).from(arrival).at(goal);
    return clip.lasts(frames).stopAt(1).solid();
}

Art tileOf(const Match& match)
{
    constexpr Point gift{-70, -46};
    constexpr Point host{52, 22};
    return line(segment(gift, host), palette::ink, 7) + withRim(match.gift.fitted(84), 4).moved(gift)
        + withRim(match.portrait.fitted(Size{120, 150}), 4).moved(host);
}

Game makeGame(Level& level)
{
    const auto puzzle = puzzleOf(level);
    const int pairs = static_cast<int>(puzzle.things.size());
    const auto spots = spotsFor(pairs);
    const auto setting = settingOf(puzzle, spots);
    // Two lines that always crossed would need no looking.
    const bool runsStraight = pairs == 2 && level.index % 3 == 0;
    const auto hostOf = runsStraight ? std::vector{0, 1} : level.random.derangement(pairs);

    Game game{
        .className = "MatchObjectsUsingLine",
        .n = pairs,
        .instruction = puzzle.link.instruction,
        .backdrop = puzzle.place,
        .hand = Hand::Drag,
        .sounds = {.right = stockSound("pop"), .final = "CommonSounds/Tracing/pair.mp3"},
    };
    Scene scene;
    scene.add(setting);
    Clip board;
    for (int index = 0; index < pairs; ++index) {
        const auto match = puzzle.link.match(puzzle.things[index]);
        const auto& from = spots.gifts[index];
        const auto to = fittedTo(match, spots.hosts[hostOf[index]]);
        scene.add(idling(withRim(plumpStar(56), 5), index)).at(from.feet - Point{0, 66});
        scene.add(happyEnding(to, match));
        board.add(fmt::format("obj{}", index + 1), giftEnd(setting, from, match, index)).at(from.peg).touchTarget();
        board.add(fmt::format("target{}", index + 1), hostEnd(setting, to, from, match)).at(to.peg).touchTarget();
        game.cast.push_back(fmt::format("{}:{}", game.instruction, puzzle.things[index]));
        if (index == 0) {
            scene.hand(from.peg, to.peg);
            game.tile = tileOf(match);
        }
    }
    board.add("alphaMc", fill(rect({36, 36}), palette::clear));
    scene.add("allObjs", board);
    game.setScene(scene);
    return game;
}

}

Recipe lineMatching()
{
    return {"draw_a_line", makeGame};
}

}
