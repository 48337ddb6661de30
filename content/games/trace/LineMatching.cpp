/*
 * Sets up a game in which each object is joined by a line to its counterpart: the same picture,
 * its shadow, colour, shape, food or partner. makeGame takes a puzzle for the level, lays out two
 * ranks of card places and deals the targets among theirs. Each object and target becomes an End,
 * from which the clips for the cards, the meeting and the rosette are made. Pairs are tied by the
 * number in their clip names, not by position. The rosettes and stars go into the scene before the
 * board, so that the cards hide them until they leave.
 */
#include "games/Game.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

#include <cmath>
#include <fmt/core.h>

// Two ranks of cards face each other, and a line joins the ones that belong together.

namespace content {

namespace {

constexpr double pegReach = 40;

enum class Link { Same, Shadow, Color, Shape, Food, Partner, Face };

struct Puzzle {
    Link link;
    Backdrop backdrop;
    Names things;
};

// A puzzle needs two to four things, for which ranksOf has layouts. The things must differ in what
// the link shows: two of one hue under Color would get identical splashes. Food and Partner rows
// need things that have that fact in the vocabulary.
Puzzle puzzleOf(Level const& level)
{
    using enum Link;
    using enum Backdrop;
    Puzzle const puzzles[]{
        {Same, Picnic, {"apple", "banana"}},
        {Same, Sea, {"fish", "crab"}},
        {Color, SkyDots, {"strawberry", "lemon"}},
        {Food, Meadow, {"rabbit", "monkey"}},
        {Shadow, Town, {"car", "helicopter"}},
        {Shape, VioletDots, {"beach-ball", "pizza"}},
        {Face, Farm, {"cow", "pig"}},
        {Same, Playroom, {"teddy-bear", "drum", "toy-boat"}},
        {Color, SunStripes, {"frog", "ladybug", "whale"}},
        {Food, Garden, {"dog", "mouse", "squirrel"}},
        {Shadow, Savanna, {"giraffe", "elephant", "flamingo"}},
        {Same, Party, {"cake", "balloon", "gift"}},
        {Shape, LeafStripes, {"cookie", "window", "starfish"}},
        {Partner, Bathroom, {"toothbrush", "bathtub", "toilet"}},
        {Face, Jungle, {"monkey", "tiger", "rabbit"}},
        {Shadow, Sky, {"airplane", "hot-air-balloon", "kite"}},
        {Partner, Meadow, {"bee", "bird", "spider"}},
        {Same, Garden, {"tulip", "butterfly", "snail", "sunflower"}},
        {Color, WoodTable, {"grapes", "carrot", "broccoli", "cheese"}},
        {Food, Forest, {"bear", "panda", "cat", "squirrel"}},
        {Shadow, Sea, {"dolphin", "octopus", "starfish", "anchor"}},
        {Partner, Town, {"firefighter", "farmer", "astronaut", "cook"}},
        {Shape, CoralDots, {"doughnut", "block", "party-hat", "star"}},
        {Face, Farm, {"horse", "dog", "mouse", "pig"}},
        {Shadow, Stage, {"guitar", "drum", "trumpet", "maracas"}},
        {Partner, SkyStripes, {"door", "rain", "soccer-ball", "baby"}},
    };
    return level.cycle(puzzles);
}

char const* instructionFor(Link link)
{
    switch (link) {
    case Link::Same:
        return "line_to_the_same";
    case Link::Shadow:
        return "line_to_the_shadow";
    case Link::Color:
        return "line_to_the_color";
    case Link::Shape:
        return "line_to_the_shape";
    case Link::Food:
        return "line_to_the_food";
    // These two share an instruction, as a face is matched to its owner much as a partner is.
    case Link::Partner:
    case Link::Face:
        break;
    }
    return "line_to_the_partner";
}

/// Objects lie left of their targets when the two meet, and so look at them.
Art facingRight(std::string const& name)
{
    return picture(name, pictureSide, Facing::Right);
}

Art paintSplash(Color color)
{
    Path splash = circle(62);
    // The lobes vary by arithmetic, not by chance, so each splash has the same form. Lobe 2 lies
    // 80 out with a radius of 20 and overlaps the core of 62 by only 2; any further and it would
    // come loose.
    for (int lobe = 0; lobe < 7; ++lobe)
        splash = unite(splash, circle(polar(62 + lobe % 3 * 9, lobe * 360.0 / 7), 20 + lobe % 2 * 6));
    return fill(soften(splash, 10), color) + line(arc({}, 42, 200, 250), palette::white.withAlpha(0.5), 10);
}

// Same and Shadow both use the right-facing picture, so that the target matches the object's own
// outline.
Art counterpartOf(std::string const& name, Link link)
{
    auto const& facts = thing(name);
    switch (link) {
    case Link::Same:
        break;
    case Link::Shadow:
        return silhouette(facingRight(name), palette::ink.lighter(0.2));
    case Link::Color:
        return paintSplash(colorOf(facts.hue));
    case Link::Shape:
        return outlined(pathOf(facts.form, pictureSide), palette::violet.lighter(0.7), palette::violet, 12);
    case Link::Food:
        return picture(facts.food);
    case Link::Partner:
        return picture(facts.partner);
    case Link::Face:
        return picture(name + "-face");
    }
    return facingRight(name);
}

/// Where the middles of the cards lie.
struct Ranks {
    std::vector<Point> objects;
    std::vector<Point> targets;
    double side;
    /// From the middle of an object's card to its peg. A target's peg lies the other way.
    Point toPeg;
};

// Two pairs stand in columns, three alternate between columns and rows with the variant, and four
// lie in rows. The peg offset is half a side, which puts the peg on the card's edge facing the
// other rank: a side of 224 gives 112.
Ranks ranksOf(int pairs, int variant)
{
    if (pairs == 2)
        return {column(2, {-232, 30}, 290), column(2, {232, 30}, 290), 224, {112, 0}};
    if (pairs == 3 && variant % 2 == 0)
        return {column(3, {-250, 34}, 206), column(3, {250, 34}, 206), 186, {93, 0}};
    double const side = pairs == 3 ? 196 : 160;
    // The step must exceed the side or the cards overlap. Four cards of 160 at a step of 176 leave
    // gaps of 16.
    double const step = pairs == 3 ? 246 : 176;
    return {row(pairs, {0, -170}, step), row(pairs, {0, 226}, step), side, {0, side / 2}};
}

/// One end of a pair. Its clip's origin is its peg, since lines are drawn between origins.
struct End {
    /// Centred on the origin.
    Art picture;
    Art card;
    Point middle;
    Point toPeg;
    double side;

    Point peg() const { return middle + toPeg; }
};

End endAt(Point middle, Point toPeg, Art const& picture, double side, Color border)
{
    // The clear circle widens the peg's area to 40, well beyond the 19 that is seen.
    auto const peg = fill(circle(pegReach), palette::clear) + fill(circle(19), border)
        + fill(circle(13), palette::white) + fill(circle(8), palette::ink);
    return {
        picture.fitted(side * 0.7), card({side, side}, palette::cream, border) + peg.moved(toPeg), middle, toPeg, side};
}

Clip objectCard(End const& object, int variant)
{
    Clip clip;
    // The clip's origin is the peg, so going back by `toPeg` puts the card on its middle.
    clip.add(object.card).at(-object.toPeg);
    clip.add(idling(object.picture, variant)).at(-object.toPeg + Point{0, 2});
    return clip.solid();
}

/// How the two pictures of a joined pair sit on their rosette, from its middle. The object's is the mirror of this.
Pose keptPose(End const& target)
{
    // With a side of 160 the two pictures end 32 either side of the middle. Both the rosette and
    // the flight in targetCard read this pose, so the moving pictures settle exactly on the still
    // ones.
    return {.at = {target.side * 0.2, 0}, .scale = 0.68};
}

/// It lies hidden under the target's card, and is what a joined pair leaves behind.
Clip rosette(End const& target, End const& object, int variant)
{
    auto const pose = keptPose(target);
    // Just under half the side, so that the card covers the rosette: 76.8 against 80.
    double const radius = target.side * 0.48;
    Clip clip;
    clip.add(fill(star(radius, 14, 0.88, 4), palette::sun) + fill(circle(radius * 0.78), palette::sky.lighter(0.7)));
    // The rim goes on before scaling, so it is as thin as on the flying picture, which shrinks
    // with its rim.
    clip.add(idling(withRim(target.picture, 5).scaled(pose.scale), variant)).at(pose.at);
    clip.add(idling(withRim(object.picture, 5).scaled(pose.scale), variant + 1)).at(-pose.at);
    return clip;
}

/// The object's picture flies over, the two hop side by side, and they settle on the rosette as the card pops away.
Clip targetCard(End const& target, End const& object)
{
    // The motion starts at frame 2 and lands 9 frames later, at `met`. Four hops of 4 frames end
    // at 27, and the card leaves at 28, as the pictures settle. Changing a hop means changing
    // `leaving` as well.
    constexpr int met = 11;
    constexpr int leaving = 28;
    Point const middle = -target.toPeg;
    Point const aside{target.card.width() * 0.27, 0};
    auto const together = [&](Pose from, Point place) {
        Pose kept = keptPose(target);
        // Gives the resting place the side on which the picture hopped: the target's to the right,
        // the object's to the left.
        kept.at.x = std::copysign(kept.at.x, place.x);
        Pose const landed{.at = place};
        Pose const aloft{.at = place - Point{0, 34}};
        return Motion(from)
            .to(met - 2, landed)
            .to(4, aloft, Ease::Out)
            .to(4, landed, Ease::In)
            .to(4, aloft, Ease::Out)
            .to(4, landed, Ease::In)
            .to(6, kept);
    };

    Clip clip;
    clip.add(target.card).at(middle).play(motion::popOut(6), leaving);
    // Frame 1 is the waiting card. From frame 2 a rimmed copy takes over, since it must stand out
    // once the card has gone.
    clip.add(target.picture).on(1).at(middle);
    clip.add(withRim(target.picture, 5)).from(2).at(middle).play(together({}, aside), 2);
    // Poses are relative to the target's middle, so the object's picture starts from where its own
    // card lies.
    clip.add(withRim(object.picture, 5))
        .from(2)
        .at(middle)
        .play(together({.at = object.middle - target.middle}, -aside), 2);
    clip.add(starBurst(170)).from(met).at(middle);
    return clip.stopAt(1).solid();
}

Art tileOf(End const& object, End const& target)
{
    constexpr Point reach{62, 46};
    return line(segment(-reach, reach), palette::ink, 7) + withRim(object.picture.fitted(96), 5).moved(-reach)
        + withRim(target.picture.fitted(96), 5).moved(reach);
}

Game makeGame(Level& level)
{
    auto const puzzle = puzzleOf(level);
    int const pairs = static_cast<int>(puzzle.things.size());
    // `targetOf` gives the slot of each object's target: {1, 2, 0} puts the first target opposite
    // the second object. Level 0 has two fixed slots, so its puzzle must have two pairs.
    auto const ranks = ranksOf(pairs, level.index);
    // The very first lines are straight across.
    auto const targetOf = level.index == 0 ? std::vector{0, 1} : level.random.derangement(pairs);

    Game game{
        .className = "MatchObjectsUsingLine",
        .n = pairs,
        .instruction = instructionFor(puzzle.link),
        .backdrop = puzzle.backdrop,
        .hand = Hand::Drag,
        .sounds = {.right = "CommonSounds/Stock/pop.mp3", .final = "CommonSounds/Tracing/pair.mp3"},
    };
    Scene scene;
    Clip board;
    for (int index = 0; index < pairs; ++index) {
        auto const& name = puzzle.things[index];
        auto const object = endAt(ranks.objects[index], ranks.toPeg, facingRight(name), ranks.side, palette::sky);
        auto const target = endAt(ranks.targets[targetOf[index]], -ranks.toPeg, counterpartOf(name, puzzle.link),
            ranks.side, palette::orange);
        board.add(fmt::format("obj{}", index + 1), objectCard(object, index)).at(object.peg()).touchTarget();
        board.add(fmt::format("target{}", index + 1), targetCard(target, object)).at(target.peg()).touchTarget();
        scene.add(rosette(target, object, index)).at(target.middle).untouchable();
        scene.add(idling(withRim(plumpStar(ranks.side * 0.34), 5), index)).at(object.middle).untouchable();
        game.cast.push_back(fmt::format("{}:{}", game.instruction, name));
        if (index == 0) {
            // The board is added without an offset, so the pegs' places hold for the scene too.
            scene.hand(object.peg(), target.peg());
            game.tile = tileOf(object, target);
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
