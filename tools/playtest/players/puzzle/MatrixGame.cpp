/*
 * Fills a grid by dragging each piece of the tray to the cell where the row of its object meets
 * the column of its colour. The heads of rows and columns are read anew for each drop, so their
 * order may differ from game to game. A tutorial that lies over the game has to be closed before
 * anything is dragged.
 */
#include "playtest/players/puzzle/MatrixGame.h"

namespace plinkwood {

namespace {

constexpr int rowCount = 3;
constexpr int columnCount = 4;

// Heads count from 0. One of them must show the frame, since the loop has no bound of its own.
int headShowing(Player& player, std::string_view prefix, int frame)
{
    int index = 0;
    while (player.child(numbered(prefix, index)).currentFrame() != frame)
        ++index;
    return index;
}

}

// The grid with its heads, and the tray of pieces beside it; the painting things on the table are no part of it.
std::vector<const Node*> matrixBoard(Player& player)
{
    return player.sceneWithout("tableTools");
}

Clip* matrixTutorialButton(Player& player)
{
    for (Clip* child : player.stage().clips()) {
        if (child->find("alphabg"))
            return &child->require("mainAct").require("closebtn");
    }
    return nullptr;
}

void closeMatrixTutorial(Player& player)
{
    Clip* button = matrixTutorialButton(player);
    if (!button)
        return;
    player.waitUntil("the tutorial's button", [&] { return button->isVisible(); });
    player.tap(*button);
    // Searches the stage again instead of asking the old button, so the wait ends when the
    // tutorial itself has gone.
    player.waitUntil("the end of the tutorial", [&] { return !matrixTutorialButton(player); });
}

// The piece's frame is its object, and the frame of the child for that object is its colour. With
// the object's head at 2 and the colour's at 3 the cell is "obj_2_3"; one column on, (3 + 1) % 4
// wraps round to "obj_2_0".
Clip& matrixCellFor(Player& player, const Clip& piece, int columnsOn)
{
    int object = piece.currentFrame();
    int color = piece.require(numbered("obj_", object)).currentFrame();
    std::string row = numbered("obj_", headShowing(player, "obj_", object), "_");
    return player.child(numbered(row, (headShowing(player, "color_", color) + columnsOn) % columnCount));
}

void playMatrixGame(Player& player)
{
    closeMatrixTutorial(player);
    player.expect(player.child("hand_exp1").isVisible(), "the hand does not show the first drop");

    auto pieces = player.child("objects").clips();
    Player::Resting resting = Player::restingOf(*pieces.front());
    player.makeMistake([&] { player.drag(*pieces.front(), matrixCellFor(player, *pieces.front(), 1)); });
    player.expectBackAtRest(*pieces.front(), resting);

    int placed = 0;
    for (int pass = 0; pass < columnCount; ++pass) {
        for (Clip* piece : pieces) {
            Clip& cell = matrixCellFor(player, *piece);
            // Frame 1 is an empty cell. A filled one stands one frame past its object, so object 2
            // leaves it on frame 3.
            player.expect(cell.currentFrame() == 1, "a piece comes back in a colour that it has had");
            player.drag(*piece, cell);
            player.expect(cell.currentFrame() == piece->currentFrame() + 1, "a right drop does not fill its cell");
            player.progress(++placed, rowCount * columnCount);
        }
    }
}

}
