/*
 * Makes a game from a picture given as rows of letters. makeGame() fits a grid of square cells to
 * the sheet, places a pixel clip for each letter and a peg for each dot, and offers one paint chip
 * per distinct letter. Cells and chips belong together by the letter in their names, mc_ and
 * color_. The finished beads are gathered along the way and serve both as the tile and in the
 * finale, which stays hidden at first.
 */
#include "games/Game.h"
#include "games/paint/coloring/Easel.h"
#include "games/paint/coloring/PixelPictures.h"
#include "kit/ArtOperations.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

// A picture of large square beads on a pegboard.

namespace content {

using namespace sketch;

namespace {

constexpr double largestCell = 88;

Rect cellOf(double side)
{
    return Rect::around({}, {side, side});
}

Art bead(Color color, double side)
{
    // Shrunk by 0.5 on all sides, so that neighbouring beads stay 1 apart.
    const auto face = cellOf(side).grown(-0.5);
    return box(face, color.darker(0.12), side * 0.12)
        + box({face.x, face.y, face.width, face.height - side * 0.07}, color, side * 0.12);
}

Clip pixel(Color color, double side)
{
    constexpr int firstFillFrame = 3;
    const auto hollow = roundedRect(cellOf(side).grown(-3), side * 0.14);
    Clip clip;
    clip.add(box(cellOf(side), palette::clear));
    clip.add(outlined(hollow, color.lighter(0.8), color.lighter(0.3), 2.5)).on(1);
    clip.add(outlined(hollow, palette::white, palette::ink, 3.5) + disc({}, side * 0.2, color)).during(2, 5);
    // Starts at half size and grows past full size to 1.14 before it settles.
    clip.add(bead(color, side))
        .from(firstFillFrame)
        .play(Motion({.scale = 0.5}).to(3, {.scale = 1.14}, Ease::Out).to(3, {}), firstFillFrame);
    return clip.stopAt(1).solid();
}

// The beads jump for joy, once the last has been set, beside the thing that they show. The thing stands where the
// paints stood, right of the sheet and wholly on the narrowest stage, so that it hides nothing of the picture.
Clip finale(const Art& beads, std::string_view name)
{
    constexpr int lastBeadSet = 8;
    constexpr double rim = 8;
    constexpr double stickerSide = 148;
    constexpr double fromTheEdge = 6;
    // Half the narrowest stage less 6 + 8 + 74 = 88. With its rim the sticker reaches 82 to either
    // side, and the assertion fails the build if the sheet extends under it.
    constexpr double stickerX = narrowestStage / 2 - fromTheEdge - rim - stickerSide / 2;
    static_assert(stickerX - stickerSide / 2 - rim > easelSheet.right());
    Clip clip;
    // Comes in together with the jumping beads, so that the ones set by the child do not show
    // behind them.
    clip.add(board(easelSheet)).from(lastBeadSet);
    clip.add(beads).from(lastBeadSet).play(motion::bounce(24).repeated(3), lastBeadSet);
    clip.add(idling(withRim(picture(name, stickerSide), rim)))
        .at(stickerX, easelSheet.centre().y)
        .play(motion::popIn());
    clip.add(applause(easelSheet)).from(lastBeadSet);
    return clip.stopAtEnd();
}

Game makeGame(Level& level)
{
    // A copy, since the list of pictures is a temporary that ends with this line.
    const auto [name, rows] = level.cycle(pixelPictures());
    // The first row sets the width, so there must be one, and no row may be shorter.
    const int columns = static_cast<int>(rows.front().size());
    const int count = columns * static_cast<int>(rows.size());
    // Whole units, and the tighter direction decides: on a sheet of 500 by 500, 12 columns and 11
    // rows give 40, from 480 / 12.
    const double side = std::floor(
        std::min({largestCell, (easelSheet.width - 20) / columns, (easelSheet.height - 20) / rows.size()}));
    const auto cells = grid(count, columns, easelSheet.centre(), {side, side});

    std::string keys;
    std::map<char, Symbol> pixels;
    Art pegs;
    Art finished;
    for (int index = 0; index < count; ++index) {
        const char key = rows[index / columns][index % columns];
        if (key == '.') {
            pegs += disc(cells[index], 4, rgb(0xe9e4f2));
            continue;
        }
        finished += bead(pixelColor(key), side).moved(cells[index]);
        // Only the first cell with a letter adds to the keys, so the chips stand in the order in
        // which colours appear in the picture. It needs at least one letter, as the hand goes to
        // the first chip.
        if (pixels.try_emplace(key, pixel(pixelColor(key), side)).second)
            keys += key;
    }

    const auto places = chipPlaces(static_cast<int>(keys.size()));
    Scene scene;
    scene.add(board(easelSheet) + pegs);
    scene.add("other", paintTray(places) + starsUnder(places));
    for (int index = 0; index < count; ++index) {
        if (const char key = rows[index / columns][index % columns]; key != '.')
            scene.add(fmt::format("mc_{}", key), pixels.at(key)).at(cells[index]).touchTarget(fineFingerSize);
    }
    for (size_t index = 0; index < keys.size(); ++index)
        scene.add(fmt::format("color_{}", keys[index]), paintChip(pixelColor(keys[index])))
            .at(places[index])
            .touchTarget();
    scene.hand(places.front());
    scene.add("real", finale(finished, name)).hidden().untouchable();

    Game game{
        .className = "PixelArt",
        .instruction = "fill_the_pixels",
        .backdrop = easelBackdrop(level.index + 3),
        .tile = finished,
        .cast = {std::string(name)},
    };
    game.setScene(scene);
    return game;
}

}

Recipe pixelArt()
{
    return {"pixels", makeGame};
}

}
