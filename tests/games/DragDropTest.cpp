/*
 * Checks when a drag-and-drop game praises and reports, and that a piece dropped on another's
 * target regains its position, its first frame and its index among the scene's children.
 */
#include "games/OpenedGame.h"

namespace plinkwood {

TEST(DragDrop, PraisesAndReportsOnTime)
{
    expectEnd({{.className = "DragDrop_Act"}, 400ms, 2400ms});
}

TEST(DragDrop, APieceOnAnotherPiecesTargetGoesHomeToItsPlaceInTheStack)
{
    OpenedGame game({.game = "shadows_1_1"});
    Player& player = game.player;
    Clip& piece = player.child("o1");
    Point home = piece.position();
    int index = player.scene().indexOf(piece);

    player.makeMistake([&] { player.drag(piece, player.child("o2Target")); });
    EXPECT_EQ(piece.position(), home);
    EXPECT_EQ(piece.currentFrame(), 1);
    EXPECT_EQ(player.scene().indexOf(piece), index);
}

}
