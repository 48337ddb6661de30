/*
 * Builds the levels of a pop-it toy whose bubbles are popped, in most modes after the toy has been
 * put together. makeGame chooses the mode and the board, and hands both to makeBalloonGame or
 * makeDragGame. A balloon game pops on frame 1 and cheers on frame 2; a drag game is completed on
 * frame 1, popped on frame 2 and cheered on frame 3. addBubbles and addCheer serve both, and are
 * told the popping frame. Names such as o1, o1Target and pop_1 tie the parts together, and are
 * counted from 1.
 */
#include "games/Game.h"
#include "games/cast/Onlooker.h"
#include "games/drag/placing/Placing.h"
#include "games/tap/Flight.h"
#include "games/tap/popping/Board.h"
#include "kit/ArtOperations.h"
#include "kit/Cutting.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "shared/Hands.h"

#include <fmt/core.h>
#include <map>

// Pop-it toys. Most must be completed on the scene's first frame, and are popped on its second.

namespace content {

namespace {

using namespace popping;
using namespace sketch;

enum class Mode { Jigsaw, JigsawInOrder, MissingBubbles, MissingBubblesInOrder, Balloons };

// makeGame looks up the toy's place in the round plus the number of rounds done. The toy at place
// 3 thus starts with a jigsaw and comes back with balloons, and the list wraps after its end.
constexpr std::array modes{Mode::Jigsaw, Mode::Balloons, Mode::MissingBubbles, Mode::Jigsaw, Mode::Balloons,
    Mode::JigsawInOrder, Mode::MissingBubbles, Mode::Jigsaw, Mode::Balloons, Mode::MissingBubbles, Mode::Jigsaw,
    Mode::Balloons, Mode::JigsawInOrder, Mode::MissingBubblesInOrder};
// Each level moves on by two in a list of 13. As that is odd, the pairs shift after a round: level
// 0 has the cat and the rabbit, level 6 the tiger and the cat.
constexpr std::array friends{
    "cat", "rabbit", "bear", "panda", "fox", "pig", "koala", "puppy", "elephant", "mouse", "monkey", "sheep", "tiger"};

constexpr Point boardCentre{0, 30};
constexpr double trayDistance = 390;
constexpr double traySide = 156;
constexpr int boardFrame = 2;

Board boardOf(const Level& level)
{
    // The toy starts at 0.8 of its size and is full size from level 5 on, as 0.8 + 0.04 * 5 = 1.
    // The rows are laid out on the scaled toy, while fingerSize stays the same.
    Board board{level.cycle(toys()).scaled(std::min(1.0, 0.8 + 0.04 * level.index))};
    // Each level starts two colours further on, and each round of the toys one more, so a toy that
    // returns need not have its old colours. Within a board each row takes the next colour.
    size_t color = level.index * 2 + level.lap(toys());
    for (const auto& row : bubbleRows(board.toy, fingerSize))
        board.stripes.push_back({palette::rainbow[color++ % palette::rainbow.size()], row});
    return board;
}

// Where such a thing is at home, and the second time round indoors.
Backdrop placeOf(const Board& board, const Level& level)
{
    using enum Backdrop;
    static const std::map<std::string, Backdrop> homes{{"square", Playroom}, {"heart", Party}, {"apple", Farm},
        {"sun", Desert}, {"fish", Beach}, {"car", Town}, {"bear", Forest}, {"flower", Garden}, {"house", Snow},
        {"ice-cream", Fair}, {"butterfly", Meadow}, {"cat", Bedroom}, {"star", Night}, {"turtle", Beach},
        {"strawberry", Garden}, {"toadstool", Forest}, {"rocket", Night}, {"frog", Jungle}};
    constexpr std::array rooms{Stage, Bedroom, Shop, Playroom, Bathroom, Party};
    // In the first round a toy without an entry in homes makes at() throw, so a new toy needs a
    // line there.
    return level.lap(toys()) == 0 ? homes.at(board.toy.name) : level.cycle(rooms);
}

Art wholeOf(const Board& board)
{
    return board.plate() + board.bubbles(raisedBubble);
}

bool isInOrder(Mode mode)
{
    return mode == Mode::JigsawInOrder || mode == Mode::MissingBubblesInOrder;
}

Art badgeFor(Mode mode, int index, double radius)
{
    // Without an order the badge is empty, which lets callers add it in any mode.
    return isInOrder(mode) ? numberBadge(index + 1, palette::ink, radius) : Art();
}

void addBubbles(Scene& scene, const Board& board, Clip (*bubbleOf)(Color), int frame)
{
    int number = 0;
    for (const auto& stripe : board.stripes) {
        // The numbers run on from stripe to stripe without a gap, in the order of the rows.
        for (const auto place : stripe.bubbles)
            scene.add(fmt::format("pop_{}", ++number), bubbleOf(stripe.color))
                .at(boardCentre + place)
                .on(frame)
                .touchTarget();
    }
    scene.add("tapHand", tapHand()).on(frame).untouchable();
    // The mark is on the first bubble of the middle stripe: of five stripes, the one at index 2.
    // The board needs at least one stripe, and that stripe a bubble.
    scene.mark("_endPt", boardCentre + board.stripes[board.stripes.size() / 2].bubbles.front()).on(frame);
}

// Right and left of the board by turns, so that a jigsaw's piece waits across from its place.
std::vector<Point> addTrays(Scene& scene, int count, Size size)
{
    std::vector<Point> homes;
    for (int index = 0; index < count; ++index) {
        // The right side gets the odd one: with 3 trays this gives 2 for the even indices and 1
        // for the odd, and index / 2 then counts down the column of that side.
        const int onThisSide = (count + 1 - index % 2) / 2;
        homes.push_back(
            column(onThisSide, {index % 2 ? -trayDistance : trayDistance, 20}, size.height + 24)[index / 2]);
        scene.add(tray(size)).at(homes.back()).on(1);
    }
    return homes;
}

void addDragHint(Scene& scene, Point from, Point to)
{
    scene.mark("_startPt", from).on(1);
    scene.mark("_endPt", to).on(1);
}

int addJigsaw(Scene& scene, const Board& board, Mode mode, const Level& level)
{
    const auto whole = wholeOf(board);
    // There are two pieces before level 5 and four from then on. Two leave room for trays 1.8
    // times as tall.
    const auto pieces = cutJigsaw(whole, whole.bounds().grown(2), 2, level.index < 5 ? 1 : 2, level.index);
    const int count = static_cast<int>(pieces.size());
    const Size traySize{traySide, count > 2 ? traySide : traySide * 1.8};
    const auto homes = addTrays(scene, count, traySize);

    const auto area = coverage(whole);
    for (int index = 0; index < count; ++index) {
        const auto& cut = pieces[index];
        const auto middle = cut.art.bounds().centre();
        // The cut outline is limited to the toy itself, so that the dashes follow its edge where
        // the piece ends there.
        const auto hollow = intersect(area, cut.outline);
        const auto empty = tinted(cut.art, palette::white, 0.78) + line(dashed(hollow, 14, 12), palette::grey, 4);
        // Both looks are moved to have the piece's middle as their origin, and the target is then
        // placed by that same middle, which puts the piece exactly where it was cut.
        auto target = looks({empty.moved(-middle) + badgeFor(mode, index, 36), cut.art.moved(-middle)});
        target.mark("show");
        scene.add(fmt::format("o{}Target", index + 1), target).at(boardCentre + middle).during(1, boardFrame);
    }
    // A second loop, so that the pieces come after the targets in the scene and lie above them. In
    // a single loop a later target would cover an earlier piece.
    for (int index = 0; index < count; ++index) {
        const auto small = pieces[index].art.fitted(traySize * 0.86) + badgeFor(mode, index, 24).moved({-44, -44});
        // A piece dropped out of turn goes home still in its held look, which must then fit its tray.
        const auto inHand = mode == Mode::JigsawInOrder ? held(small) : held(pieces[index].art.centred(), 0.9);
        const auto name = fmt::format("o{}", index + 1);
        scene.add(name, looks({padded(small, traySide - 24), inHand}))
            .at(homes[index])
            .on(1)
            .touchTarget()
            .apartFrom(name + "Target");
    }
    scene.add("real", whole).at(boardCentre).on(1).untouchable();
    addDragHint(scene, homes.front(), boardCentre + pieces.front().art.bounds().centre());
    return count;
}

// Far enough apart that a dropped bubble cannot touch a filled hole and a free one at once.
std::vector<Point> holesIn(const Stripe& stripe, int most)
{
    std::vector<Point> holes;
    // Every other bubble is taken, from the first on: a row of five gives up to three holes, at 0,
    // 2 and 4, and a row of two gives one.
    for (size_t index = 0; index < stripe.bubbles.size() && std::ssize(holes) < most; index += 2)
        holes.push_back(stripe.bubbles[index]);
    return holes;
}

// In order, each colour has a single hole, since every drop moves the turn on.
int addMissingBubbles(Scene& scene, const Board& board, Mode mode, Level& level)
{
    // One ending for each hole of a colour. mostHoles must not exceed their number, since the loop
    // below steps through them without a check.
    constexpr std::array endings{"Target", "Target_1", "Target_2"};
    const int colors = isInOrder(mode) ? 4 : level.index < 12 ? 2 : 3;
    const int mostHoles = isInOrder(mode) ? 1 : level.index < 5 ? 2 : 3;
    // A small board may have fewer stripes than colours asked for, and then all its stripes are
    // used.
    const auto stripes = level.random.sample(board.stripes, std::min<int>(colors, std::ssize(board.stripes)));
    const int count = static_cast<int>(stripes.size());
    const auto homes = addTrays(scene, count, {traySide, traySide});
    // The complete board goes in first, and the holes are laid over it. Added later, it would hide
    // them.
    scene.add(wholeOf(board)).at(boardCentre).on(1);

    int holes = 0;
    for (int index = 0; index < count; ++index) {
        const auto color = stripes[index].color;
        const auto name = fmt::format("o{}", index + 1);
        const auto bubble = raisedBubble(color);
        const auto heap = mirrored(bubble.scaled(0.8).moved({34, 30})) + withRim(bubble, 3).moved({0, -18});
        const auto badge = badgeFor(mode, index, 24);
        scene.add(name, padded(heap + badge.moved({0, 40}))).at(homes[index]).on(1).touchTarget();
        // The heap stays in its tray, and this hidden copy is a bubble of its own with a look for
        // being held. The reference is still used while holes are added, so it relies on the scene
        // keeping its earlier parts in place.
        auto& copy = scene.add(name + "Drag", looks({bubble, held(bubble + badge, 1)})).at(homes[index]).on(1).hidden();

        // The disc is 3 larger than a bubble, to cover the one on the board beneath. The dashed
        // ring shows which colour belongs here.
        const auto empty = disc({0, 1}, bubbleRadius + 3, palette::cream) + line(dashed(circle(32), 10, 12), color, 6);
        const auto hole = looks({empty + badge, playingOnce(bubble, motion::pulse(1.3, 8))});
        auto ending = endings.begin();
        for (const auto place : holesIn(stripes[index], mostHoles)) {
            copy.apartFrom(name + *ending);
            scene.add(name + *ending++, hole).at(boardCentre + place).on(1);
            ++holes;
        }
    }
    // holesIn begins with a stripe's first bubble, so the hint ends on a real hole.
    addDragHint(scene, homes.front(), boardCentre + stripes.front().bubbles.front());
    return holes;
}

// Red until the vehicle is complete.
void addTrafficLights(Scene& scene)
{
    constexpr Point place{trayDistance, -270};
    constexpr Color green = rgb(0x4be37e);
    scene.add(outlined(roundedRect({150, 80}, 30), palette::ink, palette::sun, 7)).at(place);
    scene.add("redLight", placing::signalLamp(palette::red)).at(place - Point{33, 0}).on(1);
    scene.add("greenLight", placing::signalLamp(green)).at(place + Point{33, 0}).on(1);
    // The housing has no frame of its own and stays throughout, while the lamps are on frame 1.
    // From the popping frame on, this plain disc shows green in the place of the right lamp.
    scene.add(disc(place + Point{33, 0}, 25, green)).from(boardFrame);
    scene.label(1, "lights");
}

// Two friends watch the popping on that frame, and on the next they jump for joy with the toy. They stand in front
// of the board, which on a narrow stage reaches them as it leaps.
void addCheer(Scene& scene, const Board& board, const Level& level, int frame)
{
    const int cheerFrame = frame + 1;
    const auto toy = board.plate() + board.bubbles(starryBubble);
    // The toy comes before the friends in the scene, which is what puts them in front.
    scene.add(playingOnce(toy, motion::cheer(30).repeated(2))).at(boardCentre).on(cheerFrame);
    int turn = level.index * 2;
    for (const double side : {-1, 1}) {
        const auto watcher = Onlooker::ofPet(friends[turn++ % friends.size()], 0.46)
                                 .at({side * (trayDistance + 6), 222})
                                 .onNarrowestStage();
        scene.add(watcher.shownWaiting()).on(frame).untouchable();
        scene.add(watcher.shownCheering()).on(cheerFrame).untouchable();
    }
    scene.add(confetti(520)).at(boardCentre).on(cheerFrame);
    scene.label(cheerFrame, "cheer");
}

void makeBalloonGame(Game& game, Scene& scene, const Board& board, const Level& level)
{
    game.tile = board.palePlate() + board.bubbles(pinnedBalloon);
    game.instruction = "pop_it_balloons";
    game.root.label(1, "balloonpop");
    scene.add(board.palePlate()).at(boardCentre).on(1);
    addBubbles(scene, board, burstingBalloon, 1);
    addCheer(scene, board, level, 1);
}

void makeDragGame(Game& game, Scene& scene, const Board& board, Mode mode, Level& level)
{
    const bool isJigsaw = mode == Mode::Jigsaw || mode == Mode::JigsawInOrder;
    game.tile = wholeOf(board);
    game.hand = Hand::Drag;
    if (board.toy.name == "car")
        addTrafficLights(scene);
    // This is the number of places to fill: the pieces of a jigsaw, or the holes, of which one
    // colour may have several.
    game.n = isJigsaw ? addJigsaw(scene, board, mode, level) : addMissingBubbles(scene, board, mode, level);
    game.instruction = isJigsaw ? "build_and_pop" : "fill_and_pop";
    if (isInOrder(mode)) {
        scene.mark("logo").on(1);
        // This replaces the instruction set just above, for both modes with an order.
        game.instruction = "build_in_order_and_pop";
    }
    scene.add(board.plate()).at(boardCentre).on(boardFrame);
    addBubbles(scene, board, siliconeBubble, boardFrame);
    // The burst lies over the bubbles, and has to let touches through to them.
    scene.add(burst(420, {plumpStar(26), sparkle(24)}, 16, 18)).at(boardCentre).on(boardFrame).untouchable();
    addCheer(scene, board, level, boardFrame);
}

// The shadow is added first and without a frame, so it lies under the rest on each frame. The
// scene halts on frame 1, where either kind of game begins. The cast entry joins the mode's number
// and the toy's name, as in 0:square for a jigsaw, so reordering Mode would change it.
Game makeGame(Level& level)
{
    // A toy that comes again is played in the mode after its first.
    const auto mode = modes[(level.index % toys().size() + level.lap(toys())) % modes.size()];
    const auto board = boardOf(level);
    Game game{
        .className = "PopIt",
        .backdrop = placeOf(board, level),
        .cast = {fmt::format("{}:{}", static_cast<int>(mode), board.toy.name)},
    };
    Scene scene;
    scene.add(shadowUnder(board.plate())).at(boardCentre);
    if (mode == Mode::Balloons)
        makeBalloonGame(game, scene, board, level);
    else
        makeDragGame(game, scene, board, mode, level);
    game.setScene(scene.stopAt(1));
    return game;
}

}

Recipe popItBoards()
{
    return {"popit", makeGame};
}

}
