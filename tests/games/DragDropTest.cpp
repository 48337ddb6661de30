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

TEST(DragDrop, APieceOutOfTurnGoesHomeInSilence)
{
    OpenedGame game({.game = "shadows_1_4"});
    Player& player = game.player;
    ASSERT_TRUE(player.scene().find("logo"));
    Clip& second = player.child("o2");
    Point home = second.position();

    player.drag(second, player.child("o2Target"));
    EXPECT_EQ(second.position(), home);
    EXPECT_EQ(player.timesHeard(player.entry().wrong_sound) + player.timesHeard(player.entry().right_sound), 0);
}

}
