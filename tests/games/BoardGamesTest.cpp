/*
 * Plays puzzle games through a simulated player and checks rules that a straight playthrough would
 * not show, such as repeated taps on one piece, drops beside the grid and idle waits. Apart from
 * the table of end times, a test opens its game in an OpenedGame and acts through game.player,
 * then reads frames, positions and sounds back from the clips. The waits are part of the tests,
 * because intros, hints and turned cards change with time.
 */
#include "games/OpenedGame.h"
#include "playtest/players/puzzle/MatrixGame.h"

namespace plinkwood {

namespace {

// The strips are handed out only after "real" has been hidden, so that a test does not touch them
// during the intro.
Clip& stripsAfterIntro(Player& player)
{
    player.waitUntil("the end of the intro", [&] { return !player.child("real").isVisible(); });
    return player.child("obj");
}

}

TEST(BoardGames, PraisesAndReportsOnTime)
{
    expectEnds({
        {{.className = "CubicPuzzle_Act"}, 0ms, 2000ms},
        {{.className = "MatchObjects_Act"}, 0ms, 1500ms},
        {{.className = "MatchObjects_Act1"}, 0ms, 1600ms},
        {{.className = "FindTheDifference"}, 450ms, 2800ms},
        {{.className = "MatrixGame"}, 400ms, 3000ms},
        {{.className = "SlidingPuzzle_Act"}, std::nullopt, 0ms},
        {{.className = "MemoryCards"}, 0ms, std::nullopt},
    });
}

TEST(TurnTheTiles, AnUprightTileIsLockedAndCountsOnce)
{
    OpenedGame game({.className = "CubicPuzzle_Act"});
    Clip& tile = game.player.child("p1");
    // The taps go on long after the one that sets the tile upright. If the later ones still turned
    // it, the rotation would not stay at 0, and if they counted as further solved tiles, the game
    // would end.
    for (int tap = 0; tap < 4 * game.player.n(); ++tap)
        game.player.tap(tile);
    EXPECT_EQ(tile.rotation(), 0);
    EXPECT_EQ(tile.alpha(), 1);
    EXPECT_FALSE(game.player.isEnding());
}

TEST(Pairs, APieceIsNoPairWithItselfAndTheHandLeadsToItsPartner)
{
    for (auto className : {"MatchObjects_Act", "MatchObjects_Act1"}) {
        OpenedGame game({.className = className});
        Player& player = game.player;
        Clip& piece = player.child("obj2_2");
        Clip& hand = player.hand();

        player.tap(piece);
        // The second tap hits the piece that is already chosen. It must stay on frame 2 and the
        // hand must point at obj2_1, the other half of the pair; comparing pair numbers alone
        // would match the piece with itself.
        player.tap(piece);
        EXPECT_EQ(piece.currentFrame(), 2);
        EXPECT_EQ(hand.position(), player.child("obj2_1").stagePosition());

        // obj1_1 belongs to another pair, so the choice is dropped and the first piece returns to
        // frame 1.
        player.makeMistake([&] { player.tap(player.child("obj1_1")); });
        EXPECT_EQ(piece.currentFrame(), 1);
        EXPECT_TRUE(player.isHandShown());
    }
}

TEST(Pairs, TheVariantLetsTheLastPairSoundBeforeItPraises)
{
    OpenedGame game({.className = "MatchObjects_Act1"});
    game.play();
    // The praise is due about 1000 ms after the last pair's sound, so the wait leaves a little
    // time to spare before the two are compared.
    game.player.wait(1100ms);
    EXPECT_NEAR(game.millisBetween(game.player.entry().final_sound, praiseWord), 1000, 20);
}

TEST(SpotTheDifference, ADifferenceCountsOnceAndOnlyAFindRenewsTheCallOfTheHint)
{
    OpenedGame game({.className = "FindTheDifference"});
    Player& player = game.player;
    Clip& pictures = player.root().require("mainMc");
    Clip& button = player.root().require("hintButton");

    player.wait(5100ms);
    EXPECT_TRUE(button.isPlaying());
    player.tap(button);
    // These six seconds are longer than the 5.1 s after which the button was calling, so a timer
    // renewed by the tap on the hint would show here.
    player.wait(6s);
    EXPECT_FALSE(button.isPlaying());

    // Both sides of one difference are tapped, and one of them twice. The bar may move on for a
    // single find only.
    for (auto name : {"obj_2", "obj_2_diff", "obj_2"})
        player.tap(pictures.require(name));
    EXPECT_EQ(pictures.require("cmpBar").currentFrame(), 2);
    EXPECT_FALSE(pictures.require("hintRing").isVisible());
    player.wait(5s);
    EXPECT_TRUE(button.isPlaying());
}

TEST(ColorGrid, TheTutorialKeepsTouchesFromTheGameAndComesOnce)
{
    OpenedGame game({.className = "MatrixGame"}, {.size = {2520, 1080}});
    Player& player = game.player;
    ASSERT_TRUE(matrixTutorialButton(player));
    EXPECT_FALSE(matrixTutorialButton(player)->isVisible());
    EXPECT_FALSE(player.child("hand_exp1").isVisible());
    for (Clip* piece : player.child("objects").clips())
        EXPECT_FALSE(player.findTouchPoint(*piece));

    // The second game opens in the same session, because what is tested is that the session
    // remembers the tutorial. It needs a Player of its own.
    openGame(game.session, selectGames({.className = "MatrixGame"}).at(1));
    Player next(game.session);
    next.wait(500ms);
    EXPECT_FALSE(matrixTutorialButton(next));
    EXPECT_TRUE(next.child("hand_exp1").isVisible());
}

TEST(ColorGrid, ADropIsJudgedByTheCellUnderItsMiddleAndIsSilentBesideTheGrid)
{
    OpenedGame game({.className = "MatrixGame"});
    Player& player = game.player;
    closeMatrixTutorial(player);
    auto pieces = player.child("objects").clips();

    Point home = pieces[0]->position();
    // This point near the top edge lies beside the grid. The piece goes home, and the count of
    // wrong sounds at the end of the test covers this drop too.
    player.drag(*pieces[0], {player.stage().stageWidth() / 2, 20});
    EXPECT_EQ(pieces[0]->position(), home);

    // Both pieces are dropped 70 units off their cell's centre in x and y, towards opposite
    // corners, and must still be taken.
    for (auto [piece, offset] : {std::pair{pieces[0], Point{-70, -70}}, {pieces[1], Point{70, 70}}}) {
        player.drag(*piece, Player::centreOf(matrixCellFor(player, *piece)) + offset);
        EXPECT_FALSE(piece->isVisible());
    }
    EXPECT_EQ(player.wrongSoundsHeard(), 0);
}

TEST(SlidingPictures, TheModeDecidesWhichStripsMoveAndWhetherTheHandHelps)
{
    struct Case {
        const char* game;
        bool lastStripMoves;
        bool handHelps;
    };
    const Case cases[]{
        {"first_slides_19_1", false, true},
        {"tapblock_guided_slide", false, true},
        {"slides_14_2", true, true},
        {"slides_14_26", true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.game);
        OpenedGame game({.game = each.game});
        Player& player = game.player;
        Clip& strips = stripsAfterIntro(player);
        EXPECT_EQ(player.isHandShown(), each.handHelps);
        player.tap(strips.require("o1"));
        // A mere tap on the first strip must neither bring the hand nor send it away.
        EXPECT_EQ(player.isHandShown(), each.handHelps);

        Clip& last = strips.require("o3");
        double before = last.x();
        player.press(last);
        // The strip is compared while the finger is still down, since a move of 40 is too short to
        // last: after the release the strip is back at its old x in all four modes.
        player.moveTo(player.finger() + Point{-40, 0});
        EXPECT_EQ(last.x() != before, each.lastStripMoves);
        player.release();
        EXPECT_EQ(last.x(), before);
    }
}

TEST(SlidingPictures, OneWildSwipeSolvesTheGuidedPuzzle)
{
    OpenedGame game({.game = "first_slides_19_1"});
    Player& player = game.player;
    player.press(stripsAfterIntro(player).require("o1"));
    // One press is dragged almost to the left edge without letting go. "real" was hidden when the
    // intro ended, so its return shows that the puzzle is solved.
    player.moveTo({1, 400}, 2000);
    player.release();
    EXPECT_TRUE(player.child("real").isVisible());
}

TEST(MemoryCards, OnlyCardsThatLieFaceDownTakeTapsAndOnlyTwoAtATime)
{
    OpenedGame game({.className = "MemoryCards"});
    Player& player = game.player;
    auto tap = [&](const char* name) { player.tap(player.root().require(name)); };
    // The number of right sounds stands for the number of cards turned.
    auto cardsTurned = [&] { return player.rightSoundsHeard(); };

    tap("o1");
    EXPECT_EQ(cardsTurned(), 0);
    player.wait(2500ms);
    // The first tap turns o1, the second finds it already face up, o2 is the second card, and o3
    // is refused while two are open. That makes two cards from four taps.
    for (auto name : {"o1", "o1", "o2", "o3"})
        tap(name);
    EXPECT_EQ(cardsTurned(), 2);

    // By now the two open cards no longer block the others, so the same tap on o3 raises the count
    // from 2 to 3.
    player.wait(1200ms);
    tap("o3");
    EXPECT_EQ(cardsTurned(), 3);
}

}
