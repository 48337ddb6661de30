#include "games/Game.h"
#include "games/puzzle/Audience.h"
#include "games/puzzle/boards/GridBoard.h"
#include "games/puzzle/boards/GridTutorial.h"
#include "games/puzzle/boards/Places.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// Three things in four colours, each to be dropped where its row and its column meet.

namespace content {

using namespace boards;
using namespace boards::matrix;

namespace {

using Things = std::array<const char*, rowCount>;

// All are mostly of one colour. The early ones have nothing in common, the later ones are more and more alike.
constexpr Things rounds[]{
    {"car", "fish", "star"},
    {"t-shirt", "balloon", "rubber-duck"},
    {"heart", "umbrella", "dinosaur"},
    {"teapot", "whale", "bell"},
    {"apple", "cap", "crab"},
    {"cup", "bow", "turtle"},
    {"puzzle-piece", "chick", "bucket"},
    {"raindrop", "pig", "telephone"},
    {"moon", "dress", "ladybug"},
    {"watering-can", "starfish", "backpack"},
    {"pot", "cup", "teapot"},
    {"t-shirt", "cap", "shorts"},
    {"octopus", "dolphin", "crab"},
    {"star", "moon", "heart"},
    {"car", "helicopter", "tractor"},
    {"caterpillar", "ladybug", "snail"},
    {"dress", "jeans", "blouse"},
    {"cat", "pig", "camel"},
    {"fish", "whale", "dolphin"},
    {"dinosaur", "t-rex", "lizard"},
};

// A piece lies on a chip, which hides what is below it on the tray.
constexpr double chipSide = 112;
// The app judges the first cell whose box the piece's box touches. With an empty cell this small, that is the cell
// over which the middle of the piece lies.
constexpr double emptyCellSide = 48;

// The colour must be that of the thing itself, not that of a detail.
void checkPaintwork(std::string_view thing, const Colors& colors)
{
    constexpr double leastPaintedShare = 0.45;
    const auto lightest = painted(thing, colors.front());
    const auto box = lightest.bounds();
    const double paintedArea = unlikeness(lightest, painted(thing, colors.back()), box) * box.width * box.height;
    if (paintedArea < leastPaintedShare * area(coverage(lightest)))
        throw std::runtime_error(fmt::format("too little of the {} takes the colour", thing));
}

Clip inEveryColor(std::string_view thing, const Colors& colors)
{
    checkPaintwork(thing, colors);
    std::vector<Symbol> frames;
    for (const auto color : colors)
        frames.emplace_back(painted(thing, color));
    return looks(frames);
}

Clip cellOf(const std::vector<Clip>& paintedThings)
{
    Clip cell;
    cell.add(fill(rect(Size{emptyCellSide, emptyCellSide}), palette::clear));
    for (int object = 1; object <= rowCount; ++object)
        cell.add(fmt::format("obj_col_{}", object), paintedThings[object - 1]).on(object + 1);
    return cell.stopAt(1);
}

Clip piecesOf(const std::vector<Clip>& paintedThings)
{
    Clip piece;
    piece.add(outlined(roundedRect(Size{chipSide - 3, chipSide - 3}, 22), palette::white, rgb(0xe6d5ae), 3));
    for (int object = 1; object <= rowCount; ++object)
        piece.add(fmt::format("obj_{}", object), paintedThings[object - 1]).on(object);
    piece.stopAt(1).solid();

    Clip pieces;
    for (int index = 0; index < rowCount; ++index)
        pieces.add(fmt::format("obj{}_drag", index), piece).at(homeOf(index)).touchTarget();
    return pieces;
}

// Each piece hides a laughing face, and the full grid leaves all three in sight.
void addFans(Scene& scene, int variant)
{
    for (int index = 0; index < rowCount; ++index) {
        const auto face = petNumber(variant * rowCount + index).face(Mood::Happy);
        scene.add(looping(face.fitted(Size{100, 90}), motion::bounce(10, 10).wait(6 + index * 2)))
            .at(homeOf(index) + Point{0, 5})
            .untouchable();
    }
}

// Painting things left on the table beside the board. Only a screen wider than 16:9 shows them.
Art tableTools(const Colors& colors)
{
    const auto crayon = [&](Color color, double degrees, Point at) {
        const auto art = withMainColor(picture("crayon", 150), color).turned(degrees);
        return shadowUnder(art).moved(at) + art.moved(at);
    };
    const auto lying = [](const Art& art, Point at) { return shadowUnder(art).moved(at) + art.moved(at); };
    return lying(picture("palette", 190).turned(-12), {-745, -120}) + crayon(colors[1], 28, {-728, 170})
        + lying(picture("paintbrush", 200).turned(-35), {752, -170}) + crayon(colors[3], -22, {728, 60});
}

void addHeads(Scene& scene, const Things& things, const Colors& colors)
{
    std::vector<Symbol> rowLooks;
    for (const auto* name : things)
        rowLooks.emplace_back(rowHead(name));
    for (int row = 0; row < rowCount; ++row)
        scene.add(fmt::format("obj_{}", row), looks(rowLooks)).at(rowHeadCentre(row));

    std::vector<Symbol> columnLooks;
    for (const auto color : colors)
        columnLooks.emplace_back(columnHead(color));
    for (int column = 0; column < columnCount; ++column)
        scene.add(fmt::format("color_{}", column), looks(columnLooks)).at(columnHeadCentre(column));
}

Game makeGame(Level& level)
{
    const auto things = level.cycle(rounds);
    const auto colors = colorSet(level.index);
    std::vector<Clip> paintedThings;
    for (const auto* name : things)
        paintedThings.push_back(inEveryColor(name, colors));

    Scene scene;
    scene.add("tableTools", tableTools(colors)).untouchable();
    scene.add(emptyBoard());
    addFans(scene, level.index);
    addHeads(scene, things, colors);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column)
            scene.add(fmt::format("obj_{}_{}", row, column), cellOf(paintedThings)).at(cellCentre(row, column));
    }
    scene.add("objects", piecesOf(paintedThings));
    scene.add("hand_exp1", guideHand()).at(homeOf(0)).untouchable();
    scene.hand(homeOf(0));

    Game game{
        .className = "MatrixGame",
        .n = rowCount * columnCount,
        .instruction = "color_grid",
        .backdrop = tableCloth(level.index),
        .sounds = {.right = "CommonSounds/Sfx/Sfx pick.mp3", .others = {"CommonSounds/other sounds/BubbleBurst1.mp3"}},
        .extraMovies = {{tutorialPath, tutorial()}},
        .tile = collage({painted(things[0], colors[1]), painted(things[0], colors[2]), painted(things[1], colors[1]),
            painted(things[1], colors[2])}),
        .cast = {things.begin(), things.end()},
    };
    game.setScene(scene);
    return game;
}

}

Recipe colorGrid()
{
    return {"color_grid", makeGame};
}

}
