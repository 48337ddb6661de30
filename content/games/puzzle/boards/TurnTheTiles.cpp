#include "games/Game.h"
#include "games/cast/Pets.h"
#include "games/puzzle/boards/Places.h"
#include "kit/ArtOperations.h"
#include "kit/Cutting.h"
#include "kit/Props.h"

// A picture is cut into square tiles, which the child turns upright.

namespace content {

using namespace boards;

namespace {

struct Cut {
    int columns;
    int rows;
    double side;
    // Moved aside where the snapshot needs the room, and up where the frame would come near Next at 4:3.
    Point centre;
};

using enum Backdrop;
// The square pictures show the pet of that name.
constexpr Subject subjects[]{{Garden, "cat"}, {Forest, "bear"}, {Farm, "pig"}, {Savanna, "lion"}, {Playroom, "puppy"},
    {Jungle, "monkey"}, {Meadow, "rabbit"}, {Snow, "fox"}, {Party, "bimble"},
    {Sea, "submarine", rides::submarine, palette::orange}, {Town, "taxi"},
    {Farm, "train", rides::train, palette::coral}, {Beach, "sandcastle"}, {Meadow, "bus", rides::bus, palette::coral},
    {Pond, "ship", rides::steamer, palette::orange}, {Party, "pinata"}, {Forest, "castle"}, {Fair, "circus-tent"},
    {Jungle, "tiger"}, {Farm, "cow"}, {Savanna, "elephant"}, {Forest, "koala"}, {Garden, "frog"}, {Jungle, "panda"},
    {Beach, "hippo"}, {Meadow, "sheep"}};

constexpr Cut cuts[]{{2, 2, 276, {0, 20}}, {3, 2, 208, {54, -40}}, {3, 3, 184, {0, 20}}};
// It shows through a tile until that stands upright, so the picture lights up tile by tile. Dusk rather than mist, so
// that a dim tile still shows its colours.
constexpr Color unlit = rgb(0x65569a);
constexpr double snapshotWidth = 146;
constexpr double snapshotX = -386;
constexpr double cornerRadius = 14;
constexpr double leastUnlikenessWhenTurned = 0.12;

// A turned tile must not pass for an upright one.
void checkFairness(const CutPiece& piece)
{
    const auto upright = piece.aroundOrigin();
    for (const int angle : {90, 180, 270}) {
        if (unlikeness(upright, upright.turned(angle), Rect::around({}, piece.cell.size())) < leastUnlikenessWhenTurned)
            throw std::runtime_error("a tile looks the same when it is turned");
    }
}

// A little larger than its cell, so that no seam shows in the finished picture.
Art tileOf(const Postcard& card, const Rect& cell)
{
    return clipped(card.whole(), rect(cell.grown(0.7))).moved(-cell.centre());
}

Art gridLines(const std::vector<CutPiece>& pieces)
{
    Art lines;
    for (const auto& piece : pieces)
        lines += line(rect(piece.cell), palette::cream, 6)
            + line(roundedRect(piece.cell, cornerRadius), palette::cream, 7);
    return lines;
}

Path frameBand(Size size)
{
    const auto box = Rect::around({}, size);
    return subtract(roundedRect(box.grown(20), 34), roundedRect(box.grown(-1), cornerRadius));
}

// Hidden under the outline until the picture is whole.
Clip fairyLights(Size size)
{
    constexpr int bulbCount = 42;
    const auto bulbs = evenlySpaced(roundedRect(Rect::around({}, size).grown(10), 24), bulbCount);
    Art lights = fill(frameBand(size), palette::white);
    for (int index = 0; index < bulbCount; ++index)
        lights += plumpStar(10, palette::rainbow[index % palette::rainbow.size()]).moved(bulbs[index]);
    return still(lights);
}

// Small and in a white border, to show what the puzzle will be.
Art snapshotOf(const Postcard& card)
{
    const auto small = card.whole().scaled(snapshotWidth / card.size.width);
    return panel(small.bounds().grown(7).size()) + clipped(small, roundedRect(small.bounds(), 12));
}

Art listTile(const std::vector<CutPiece>& pieces)
{
    Art tile;
    for (const auto& piece : pieces) {
        const auto edged = piece.aroundOrigin() + line(rect(piece.cell.size()), palette::white, 12);
        tile += edged.turned(&piece == &pieces.back() ? 18 : 0).moved(piece.cell.centre());
    }
    return tile;
}

// In three rows a pet's eyes would lie on a cut. It stands a little smaller, with its eyes in the upper half of the
// middle row, and its ears still in the top row.
Postcard withEyesInMiddleRow(const Subject& subject, Size size, Random& random)
{
    constexpr double footRoom = 22;
    // Of the picture's height, from its middle.
    constexpr double eyeLine = -0.09;
    auto card = subject.postcard(size, {}, random);
    const auto figure = pet(subject.name).art();
    const double feet = size.height / 2 - footRoom;
    const double scale = (feet - eyeLine * size.height) / (figure.bounds().bottom() - Pet::rightEye.y);
    card.hero = figure.scaled(scale).standingOn({0, feet});
    card.setting += shadowUnder(card.hero);
    return card;
}

Game makeGame(Level& level)
{
    const auto cut = cuts[level.ramp(0, std::size(cuts) - 1)];
    const auto subject = level.cycle(subjects);
    const bool isPet = cut.columns == cut.rows;
    const Size size = Size{cut.columns, cut.rows} * cut.side;
    const auto card = isPet && cut.rows == 3
        ? withEyesInMiddleRow(subject, size, level.random)
        : subject.postcard(size, isPet ? pet(subject.name).art() : subject.figure(level.index / 2), level.random);
    const auto pieces = cutGrid(card.whole(), card.box(), cut.columns, cut.rows);
    const auto color = frameColor(level.index);

    Scene scene;
    scene.add((pictureFrame(card.size, color) + fill(rect(card.size), unlit)).moved(cut.centre));
    scene.add(snapshotOf(card)).at(snapshotX, cut.centre.y).turned(-4);
    int number = 0;
    for (const auto& piece : pieces) {
        checkFairness(piece);
        scene.add("p" + std::to_string(++number), tileOf(card, piece.cell))
            .at(cut.centre + piece.cell.centre())
            .touchTarget();
    }
    scene.add(fairyLights(card.size)).at(cut.centre).untouchable();
    scene.add("outline", gridLines(pieces) + fill(frameBand(card.size), color)).at(cut.centre).untouchable();
    scene.hand(cut.centre + pieces.front().cell.centre());

    Game game{
        .className = "CubicPuzzle_Act",
        .n = number,
        .instruction = "turn_the_tiles",
        .backdrop = tableCloth(level.index),
        .sounds = {.right = "CommonSounds/Boards/turn.mp3"},
        .tile = listTile(pieces),
        .cast = {subject.name},
    };
    game.setScene(scene);
    return game;
}

}

Recipe turnTheTiles()
{
    return {"tiles", makeGame};
}

}
