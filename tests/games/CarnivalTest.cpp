/*
 * Checks the carnival games: pieces dragged to seats, a turning wheel, a shadow show, animals that
 * board in order and fruit that is thrown. Most of the cases are moves that a game has to refuse
 * or ignore, so the tests compare positions, frames and sound counts after the touch. Waits let
 * entrances, flights and intros run to a known point first.
 */
#include "games/OpenedGame.h"

namespace plinkwood {

namespace {

// Piece and target share a number, but the piece is looked up inside the panel and the target
// directly in the scene.
void seat(Player& player, int number)
{
    player.drag(player.child("panel").require(numbered("obj_", number)), player.child(numbered("Target_", number)));
}

}

TEST(Carnival, ReportsWhenThePraiseIsOver)
{
    expectEnds({
        {{.className = "DragDrop_Carnival"}, 2700ms},
        {{.className = "DragDrop_Carnival_wheel_Rotation"}, 200ms},
        {{.className = "DragDrop_CarnivalShadowMatching"}, 200ms},
        {{.className = "DragDrop_TimelineAnim"}, 200ms},
        {{.className = "Tap_ballHit_Carnival"}, 200ms},
    });
}

TEST(Carnival, APieceInAnotherOnesSeatGoesHomeOnTopOfThePanel)
{
    OpenedGame game({.game = "rides_50_1"});
    Player& player = game.player;
    Clip& panel = player.child("panel");
    Clip& piece = panel.require("obj_1");
    Point home = piece.position();

    player.makeMistake([&] { player.drag(piece, player.child("Target_2")); });
    EXPECT_EQ(piece.position(), home);
    EXPECT_EQ(piece.currentFrame(), 1);
    // The last child is drawn on top, so the returned piece must have the highest index in the
    // panel.
    EXPECT_EQ(panel.indexOf(piece), panel.childCount() - 1);
    EXPECT_FALSE(player.isHandShown());
}

TEST(Carnival, ALastDropWithoutAStarEndsAtOnceAndOnlyOnce)
{
    OpenedGame game({.game = "rides_50_1"});
    Player& player = game.player;
    // Without this star the last drop has no star animation to wait for, and the game must be
    // ending as soon as the second piece is seated.
    player.child("star_2").removeFromParent();
    seat(player, 1);
    seat(player, 2);
    EXPECT_TRUE(player.isEnding());

    player.waitForReport();
    EXPECT_EQ(player.scene().currentFrame(), 1);
    // Counting after the report shows that the ending did not run twice.
    EXPECT_EQ(player.timesHeard("SfxWindChime4"), 1);
    EXPECT_EQ(player.timesHeard(praiseWord), 1);
}

TEST(Carnival, AMissedPassengerOfTheWheelMakesItsEntranceAgain)
{
    OpenedGame game({.game = "wheel_50_1"});
    Player& player = game.player;
    Clip& piece = player.child("obj_1");
    player.wait(1s);
    ASSERT_TRUE(piece.isOnLastFrame());

    player.press(piece);
    // The press rewinds the piece to frame 1, and the missed drop lets it play from there, which
    // is the entrance again.
    EXPECT_EQ(piece.currentFrame(), 1);
    player.makeMistake([&] { player.release(); });
    EXPECT_TRUE(piece.isPlaying());
    player.wait(1s);
    EXPECT_TRUE(piece.isOnLastFrame() && !piece.isPlaying());
}

TEST(Carnival, TheHandKeepsFindingTheFirstCabinAsTheWheelTurns)
{
    OpenedGame game({.game = "wheel_50_1"});
    Player& player = game.player;
    Clip& hand = player.hand();
    Clip& cabin = player.child("MC").require("Target_1");
    player.wait(15s);
    Millis began = game.session.now();
    // The cabin moves with the wheel, so its bounds are read afresh on each check. After 15 s of
    // turning, the hand must still reach it in less than 2 s.
    player.waitUntil("the hand's arrival", [&] { return cabin.stageBounds().contains(hand.stagePosition()); });
    EXPECT_LT(game.session.now() - began, 2s);
    const auto stops = std::ranges::count_if(
        game.session.events(), [](const auto& event) { return event.name == StageEvent::stopHandTween; });
    EXPECT_EQ(stops, 1);
}

TEST(Carnival, TheShadowShowTakesNoTouchAndShowsNoHandDuringItsIntro)
{
    OpenedGame game({.game = "shadowshow_50_1"});
    Player& player = game.player;
    player.waitUntil("the tray", [&] { return player.scene().currentFrame() == 85; });
    EXPECT_FALSE(player.isHandShown());
    // The timeline is at frame 85 and the intro lasts until frame 91, so the piece is already
    // there but must not answer the tap.
    player.tap(player.child("panel").require("obj_1"));
    EXPECT_EQ(player.timesHeard("SfxBeep3"), 0);

    player.wait(1s);
    EXPECT_EQ(player.scene().currentFrame(), 91);
    EXPECT_TRUE(player.isHandShown());
}

TEST(Carnival, AnAnimalCannotBoardOutOfTurn)
{
    OpenedGame game({.game = "aboard_50_1"});
    Player& player = game.player;
    Clip& second = player.child("panel").require("Animal_2");
    // Animal_2 is refused at both places, even the one with its own number, because it is not yet
    // its turn.
    for (auto place : {"hitMC_1", "hitMC_2"})
        player.makeMistake([&] { player.drag(second, player.child(place)); });
    EXPECT_TRUE(second.isVisible());
    EXPECT_EQ(player.scene().currentFrame(), 2);
}

TEST(Carnival, OnlyOneFruitFliesAtATime)
{
    OpenedGame game({.game = "throw_50_1"});
    Player& player = game.player;
    player.tap(player.child("obj_1"));
    // This tap comes while the first fruit is in the air. Three seconds later obj_1 has shrunk to
    // scale 0 and obj_3 still has its full size.
    player.tap(player.child("obj_3"));
    player.wait(3s);
    EXPECT_EQ(player.child("obj_1").scaleX(), 0);
    EXPECT_EQ(player.child("obj_3").scaleX(), 1);
}

}
