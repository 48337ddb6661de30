#include "games/Game.h"
#include "games/drag/placing/Placing.h"
#include "games/tap/popping/Balloons.h"
#include "games/tap/popping/Toys.h"
#include "kit/ArtOperations.h"
#include "kit/Cutting.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "shared/Hands.h"

#include <fmt/core.h>

// Pop-it toys. Most must be completed on the scene's first frame, and are popped on its second.

namespace content {

namespace {

using namespace popping;
using namespace sketch;

enum class Mode { Jigsaw, JigsawInOrder, MissingBubbles, Balloons };

constexpr std::array modes{Mode::Jigsaw, Mode::Balloons, Mode::MissingBubbles, Mode::Jigsaw, Mode::Balloons,
    Mode::JigsawInOrder, Mode::MissingBubbles};
constexpr std::array backdrops{Backdrop::SkyDots, Backdrop::SunRays, Backdrop::LeafStripes, Backdrop::VioletDots,
    Backdrop::SkyStripes, Backdrop::CoralDots, Backdrop::WoodTable, Backdrop::CoralRays};

constexpr Point boardCentre{0, 30};
constexpr double bubbleRadius = 40;
constexpr double trayDistance = 390;
constexpr double traySide = 156;
constexpr int boardFrame = 2;

struct Stripe {
    Color color;
    std::vector<Point> bubbles;
};

/// Centred on the origin.
struct Board {
    Toy toy;
    std::vector<Stripe> stripes;

    Art plate(std::function<Color(Color)> const& tone = std::identity()) const;
    Art withBubbles() const;
};

Art raisedBubble(Color color)
{
    return disc({0, 4}, bubbleRadius, color.darker(0.25)) + disc({0, -1}, bubbleRadius - 1, color.lighter(0.22))
        + disc({-3, -5}, bubbleRadius - 11, color.lighter(0.36)) + line(arc({}, 26, 205, 255), palette::white, 7);
}

Art sunkBubble(Color color)
{
    auto const hollow = circle(bubbleRadius - 3);
    return fill(hollow.moved({0, 3}), color.lighter(0.3)) + fill(hollow, color.darker(0.36))
        + fill(intersect(hollow, hollow.moved({2, 11})), color.darker(0.2));
}

Art Board::plate(std::function<Color(Color)> const& tone) const
{
    auto art = toy.behind + fill(toy.outline.moved({0, lipHeight}), stripes.back().color.darker(0.3));
    double top = -stageHeight;
    for (size_t index = 0; index < stripes.size(); ++index) {
        if (index > 0)
            top = (stripes[index - 1].bubbles.front().y + stripes[index].bubbles.front().y) / 2;
        auto const below = rect({-stageHeight, top, 2 * stageHeight, 2 * stageHeight});
        art += fill(intersect(toy.outline, below), tone(stripes[index].color));
    }
    return withRim(art, 6) + line(grow(toy.outline, -5), palette::white.withAlpha(0.3), 5) + toy.above;
}

Art Board::withBubbles() const
{
    auto art = plate();
    for (auto const& stripe : stripes) {
        for (auto const place : stripe.bubbles)
            art += raisedBubble(stripe.color).moved(place);
    }
    return art;
}

Board boardOf(Level const& level)
{
    Board board{level.cycle(toys()).scaled(std::min(1.0, 0.8 + 0.04 * level.index))};
    size_t color = level.index * 2 + level.lap(toys());
    for (auto const& row : bubbleRows(board.toy, fingerSize))
        board.stripes.push_back({palette::rainbow[color++ % palette::rainbow.size()], row});
    return board;
}

Art onPad(Art const& art)
{
    return disc({}, fingerSize / 2, palette::clear) + art;
}

Clip siliconeBubble(Color color)
{
    Clip sinking;
    sinking.add(sunkBubble(color));
    sinking.add(raisedBubble(color)).during(1, 3).play(Motion({.scale = 0.85}).to(2, {.scale = 0.45, .alpha = 0.4}));
    sinking.add(line(circle(bubbleRadius), palette::white, 6))
        .during(1, 7)
        .play(Motion().to(6, {.scale = 1.4, .alpha = 0}));
    sinking.add(onPad({}));
    return looks({onPad(raisedBubble(color)), sinking.lasts(8).stopAtEnd()});
}

Art pinnedBalloon(Color color)
{
    return knottedBalloon(BalloonShape::Pear, color, 78).fitted(fingerSize - 2);
}

/// It leaves a star behind.
Clip burstingBalloon(Color color)
{
    constexpr int frames = 13;
    Clip clip;
    clip.add(onPad({}));
    clip.add(pinnedBalloon(color)).on(1);
    clip.add(withRim(plumpStar(26), 3)).from(2).play(motion::popIn(8), 2);
    clip.add(shreds(color, 84, frames - 3)).during(2, frames - 1).untouchable();
    return clip.lasts(frames).stopAt(1);
}

void addBubbles(Scene& scene, Board const& board, Clip (*bubbleOf)(Color), int frame)
{
    int number = 0;
    for (auto const& stripe : board.stripes) {
        for (auto const place : stripe.bubbles)
            scene.add(fmt::format("pop_{}", ++number), bubbleOf(stripe.color))
                .at(boardCentre + place)
                .on(frame)
                .touchTarget();
    }
    scene.add("tapHand", tapHand()).on(frame).untouchable();
    scene.mark("_endPt", boardCentre + board.stripes[board.stripes.size() / 2].bubbles.front()).on(frame);
}

/// Right and left of the board by turns, so that a jigsaw's piece waits across from its place.
std::vector<Point> addTrays(Scene& scene, int count, Size size)
{
    std::vector<Point> homes;
    for (int index = 0; index < count; ++index) {
        int const onThisSide = (count + 1 - index % 2) / 2;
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

int addJigsaw(Scene& scene, Board const& board, Mode mode, Level const& level)
{
    auto const whole = board.withBubbles();
    auto const pieces = cutJigsaw(whole, whole.bounds().grown(2), 2, level.index < 5 ? 1 : 2, level.index);
    int const count = static_cast<int>(pieces.size());
    Size const traySize{traySide, count > 2 ? traySide : traySide * 1.8};
    auto const homes = addTrays(scene, count, traySize);
    auto const badgeOf = [&](int index, double radius) {
        return mode == Mode::JigsawInOrder ? numberBadge(index + 1, palette::ink, radius) : Art();
    };

    auto const area = coverage(whole);
    for (int index = 0; index < count; ++index) {
        auto const& cut = pieces[index];
        auto const middle = cut.art.bounds().centre();
        auto const hollow = intersect(area, cut.outline);
        auto const empty = tinted(cut.art, palette::white, 0.78) + line(dashed(hollow, 14, 12), palette::grey, 4);
        auto target = looks({empty.moved(-middle) + badgeOf(index, 36), cut.art.moved(-middle)});
        target.mark("show");
        scene.add(fmt::format("o{}Target", index + 1), target).at(boardCentre + middle);
    }
    for (int index = 0; index < count; ++index) {
        auto const small = pieces[index].art.fitted(traySize * 0.86) + badgeOf(index, 24).moved({-44, -44});
        // A piece dropped out of turn goes home still in its held look, which must then fit its tray.
        auto const inHand = mode == Mode::JigsawInOrder ? held(small) : held(pieces[index].art.centred(), 0.9);
        auto const name = fmt::format("o{}", index + 1);
        scene.add(name, looks({padded(small, traySide - 24), inHand}))
            .at(homes[index])
            .on(1)
            .touchTarget()
            .apartFrom(name + "Target");
    }
    if (mode == Mode::JigsawInOrder)
        scene.mark("logo").on(1);
    scene.add("real", whole).at(boardCentre).on(1).untouchable();
    addDragHint(scene, homes.front(), boardCentre + pieces.front().art.bounds().centre());
    return count;
}

/// Far enough apart that a dropped bubble cannot touch a filled hole and a free one at once.
std::vector<Point> holesIn(Stripe const& stripe, int most)
{
    std::vector<Point> holes;
    for (size_t index = 0; index < stripe.bubbles.size() && std::ssize(holes) < most; index += 2)
        holes.push_back(stripe.bubbles[index]);
    return holes;
}

int addMissingBubbles(Scene& scene, Board const& board, Level& level)
{
    constexpr std::array endings{"Target", "Target_1", "Target_2"};
    auto const stripes = level.random.sample(board.stripes, level.index < 12 ? 2 : 3);
    auto const homes = addTrays(scene, static_cast<int>(stripes.size()), {traySide, traySide});
    scene.add(board.withBubbles()).at(boardCentre).on(1);

    int holes = 0;
    for (size_t index = 0; index < stripes.size(); ++index) {
        auto const color = stripes[index].color;
        auto const empty = disc({0, 1}, bubbleRadius + 3, palette::cream) + line(dashed(circle(32), 10, 12), color, 6);
        auto const filled = playingOnce(raisedBubble(color), motion::pulse(1.3, 8));
        auto ending = endings.begin();
        for (auto const place : holesIn(stripes[index], level.index < 5 ? 2 : 3)) {
            scene.add(fmt::format("o{}{}", index + 1, *ending++), looks({empty, filled})).at(boardCentre + place).on(1);
            ++holes;
        }
    }
    for (size_t index = 0; index < stripes.size(); ++index) {
        auto const bubble = raisedBubble(stripes[index].color);
        auto const heap = mirrored(bubble.scaled(0.8).moved({34, 30})) + withRim(bubble, 3).moved({0, -18});
        auto const name = fmt::format("o{}", index + 1);
        scene.add(name, padded(heap)).at(homes[index]).on(1).touchTarget();
        scene.add(name + "Drag", looks({bubble, held(bubble, 1)}))
            .at(homes[index])
            .on(1)
            .hidden()
            .apartFrom(name + "Target");
    }
    addDragHint(scene, homes.front(), boardCentre + stripes.front().bubbles.front());
    return holes;
}

/// Red until the vehicle is complete.
void addTrafficLights(Scene& scene)
{
    constexpr Point place{trayDistance, -270};
    constexpr Color green = rgb(0x4be37e);
    scene.add(outlined(roundedRect({150, 80}, 30), palette::ink, palette::sun, 7)).at(place);
    scene.add("redLight", placing::signalLamp(palette::red)).at(place - Point{33, 0}).on(1);
    scene.add("greenLight", placing::signalLamp(green)).at(place + Point{33, 0}).on(1);
    scene.add(disc(place + Point{33, 0}, 25, green)).on(boardFrame);
    scene.label(1, "lights");
}

void makeBalloonGame(Game& game, Scene& scene, Board const& board)
{
    game.tile = board.plate([](Color color) { return color.lighter(0.72); });
    scene.add(game.tile).at(boardCentre);
    addBubbles(scene, board, burstingBalloon, 1);
    for (auto const& stripe : board.stripes) {
        for (auto const place : stripe.bubbles)
            game.tile += pinnedBalloon(stripe.color).moved(place);
    }
    // It has no instruction, which would talk over the class's own prompt.
    game.root.label(1, "balloonpop");
}

void makeDragGame(Game& game, Scene& scene, Board const& board, Mode mode, Level& level)
{
    game.tile = board.withBubbles();
    game.hand = Hand::Drag;
    if (board.toy.name == "car")
        addTrafficLights(scene);
    if (mode == Mode::MissingBubbles) {
        game.n = addMissingBubbles(scene, board, level);
        game.instruction = "fill_and_pop";
    } else {
        game.n = addJigsaw(scene, board, mode, level);
        game.instruction = mode == Mode::Jigsaw ? "build_and_pop" : "build_in_order_and_pop";
    }
    scene.add(board.plate()).at(boardCentre).on(boardFrame);
    scene.add(burst(420, {plumpStar(26), sparkle(24)}, 16, 18)).at(boardCentre).on(boardFrame).untouchable();
    addBubbles(scene, board, siliconeBubble, boardFrame);
    scene.stopAt(1);
}

Game makeGame(Level& level)
{
    // A toy that comes again is played in the mode after its first.
    auto const mode = modes[(level.index % toys().size() + level.lap(toys())) % modes.size()];
    auto const board = boardOf(level);
    Game game{
        .className = "PopIt",
        .backdrop = level.cycle(backdrops),
        .cast = {fmt::format("{}:{}", static_cast<int>(mode), board.toy.name)},
    };
    Scene scene;
    if (mode == Mode::Balloons)
        makeBalloonGame(game, scene, board);
    else
        makeDragGame(game, scene, board, mode, level);
    game.setScene(scene);
    return game;
}

}

Recipe popItBoards()
{
    return {"popit", makeGame};
}

}
