/*
 * Checks the games in which pieces are dragged into containers: who may take a piece, what a
 * refusal looks like, and how the helping hand and the panel behave. isRefused() gathers the signs
 * of a refusal in one place, and middleBetween() makes drops that touch two containers at once,
 * which brings out the rule that chooses between them. The tests build on their own earlier drops,
 * because a filled container answers differently from a free one.
 */
#include "games/OpenedGame.h"

namespace plinkwood {

namespace {

// Position and complaints are noted before the drag and compared after it. A refusal needs exactly
// one more wrong sound and a visible piece back at its old place, so a silent return home does not
// pass, nor does a double complaint.
bool isRefused(Player& player, Clip& piece, Point goal)
{
    Point home = piece.position();
    int complaints = player.wrongSoundsHeard();
    player.drag(piece, goal);
    return player.wrongSoundsHeard() == complaints + 1 && piece.isVisible() && piece.position() == home;
}

// Averages the two centres: 100 and 300 give 200.
Point middleBetween(const Node& left, const Node& right)
{
    return (Player::centreOf(left) + Player::centreOf(right)) * 0.5;
}

}

TEST(Collecting, PraisesAndReportsOnTime)
{
    expectEnds({
        {{.className = "CollectObjects_Act"}, 1000ms, 2800ms},
        {{.className = "CollectObjects_Act1"}, 1000ms, 2800ms},
        {{.className = "CollectObjects_Act_New"}, 1000ms, 2800ms},
        {{.className = "CollectObjectsSoring_Act"}, 400ms, 2400ms},
        {{.className = "CollectObjectsSoringWithPanel_Act"}, std::nullopt, 600ms},
        {{.className = "OneToOne_Act"}, 0ms, 1500ms},
        {{.className = "CollectAllObjectsInOne_Act"}, 0ms, 3000ms},
    });
}

TEST(Collecting, OnlyAPiecesOwnContainerCounts)
{
    OpenedGame game({.game = "sort_colors_26_1"});
    Player& player = game.player;
    Clip& piece = player.child("container1t1");
    Clip& own = player.child("container1");
    Clip& other = player.child("container2");

    EXPECT_TRUE(isRefused(player, piece, Player::centreOf(other)));
    EXPECT_EQ(piece.currentFrame(), 1);
    // A refused piece comes home as the last child of the scene, in front of the others.
    EXPECT_EQ(player.scene().indexOf(piece), player.scene().childCount() - 1);

    // The piece now lies between both containers. Only its own one may move to frame 2, although
    // the other is just as near.
    player.drag(piece, middleBetween(own, other));
    EXPECT_EQ(own.currentFrame(), 2);
    EXPECT_EQ(other.currentFrame(), 1);
}

TEST(Collecting, PlayingPiecesRestOnTheirLastFrameButOneAndBringTheirOwnSound)
{
    OpenedGame game({.game = "sort_places_41_1"});
    Player& player = game.player;
    Clip& piece = player.child("container1t1");
    // The pieces get time to play their opening animation, so that the resting frame can be told
    // from a frame passed on the way.
    player.wait(4s);
    EXPECT_TRUE(isRefused(player, piece, Player::centreOf(player.child("container2"))));
    EXPECT_EQ(piece.currentFrame(), piece.totalFrames() - 1);

    player.drag(piece, player.child("container1"));
    EXPECT_EQ(player.timesHeard("CommonSounds/Stock/"), 1);
}

TEST(Collecting, ThePanelKeepsToTheEdgeAndItsHandRepeatsUntilAnyPieceIsPressed)
{
    OpenedGame game({.className = "CollectObjectsSoringWithPanel_Act"});
    Player& player = game.player;
    Clip& panel = player.child("panel");
    // The distance is measured from the stage's right edge, not from a fixed x, since the panel
    // must follow the width of the stage.
    EXPECT_NEAR(panel.stagePosition().x, player.stage().stageWidth(), 0.1);

    Clip& hand = player.hand();
    double start = panel.require("container1t1").stagePosition().x;
    double goal = player.child("container1").stagePosition().x;
    player.waitUntil("the hand's arrival", [&] { return hand.x() < goal + 5; });
    // The hand travels from right to left. Coming back to within 50 of its start after it has
    // reached the goal proves that it repeats.
    player.waitUntil("the hand's return", [&] { return hand.x() > start - 50; });

    // This is not the piece that the hand was showing; a press on it must stop the hand all the
    // same.
    player.tap(panel.require("container2t1"));
    Point stoppedAt = hand.position();
    player.wait(4s);
    EXPECT_EQ(hand.position(), stoppedAt);
    EXPECT_FALSE(Player::isShown(hand));
}

TEST(Collecting, ASecondPieceStaysWhereOnlyTheFirstCanBeDragged)
{
    for (auto className : {"CollectObjectsSoring_Act", "CollectObjectsSoringWithPanel_Act"}) {
        OpenedGame game({.className = className});
        Player& player = game.player;
        Clip* panel = player.scene().find("panel");
        // The pieces are children of the panel where the game has one, and of the scene otherwise.
        Clip& parent = panel ? *panel : player.scene();
        player.drag(parent.require("container1t1"), player.child("container1"));

        Clip& second = parent.require("container1t2");
        Point home = second.position();
        player.press(second);
        player.moveTo(Player::centreOf(player.child("container1")));
        // The check is made before the finger is lifted. It shows that the piece never followed
        // the finger, not that it was sent home afterwards.
        EXPECT_EQ(second.position(), home) << className;
    }
}

TEST(OneToOne, AContainerBeyondTheGamesNumberTakesNothing)
{
    OpenedGame game({.game = "one_each_18_2"});
    Player& player = game.player;
    // The scene holds one container more than the game's number n, and that one must refuse an
    // object that the first n would take.
    Clip& served = player.child(numbered("container_", player.n() + 1));
    EXPECT_TRUE(isRefused(player, player.child("obj1"), Player::centreOf(served)));
}

TEST(OneToOne, AnObjwrongObjectIsRefusedByAFreeContainer)
{
    OpenedGame game({.game = "one_each_18_2"});
    Player& player = game.player;
    Clip& stranger = player.child("obj1");
    // The new name alone turns an ordinary object into a stranger. It is given after the game has
    // opened, so the game must go by the name at the time of the touch.
    stranger.setName("objwrong1");
    Clip& container = player.child("container_1");
    EXPECT_TRUE(isRefused(player, stranger, Player::centreOf(container)));
    EXPECT_EQ(container.currentFrame(), 1);
}

TEST(OneToOne, TheFirstFreeContainerUnderAnObjectTakesIt)
{
    OpenedGame game({.game = "one_each_18_10"});
    Player& player = game.player;
    Clip& first = player.child("container_1");
    Clip& second = player.child("container_2");

    // Both containers are free and under the object, so the lower number wins.
    player.drag(player.child("obj3"), middleBetween(first, second));
    EXPECT_EQ(first.currentFrame(), 2);
    EXPECT_EQ(second.currentFrame(), 1);
    EXPECT_FALSE(player.child("feedArrow").isVisible());

    // The first container is now full. Dropping 40 to the left of its centre keeps the object away
    // from the second one, which would take it.
    EXPECT_TRUE(isRefused(player, player.child("obj1"), Player::centreOf(first) - Point{40, 0}));
    // The same spot as before now leads to the second container, because a full one is passed
    // over.
    player.drag(player.child("obj1"), middleBetween(first, second));
    EXPECT_EQ(second.currentFrame(), 2);
}

TEST(OneToOne, AnObjectLeftOverAtTheEndIsStillRefused)
{
    OpenedGame game({.game = "one_each_18_7"});
    Player& player = game.player;
    for (int number = 1; number <= player.n(); ++number)
        player.drag(player.child(numbered("obj", number)), player.child(numbered("container_", number)));
    ASSERT_TRUE(player.isEnding());

    // Objects 1 to n are seated and the ending has begun, yet object n + 1 can still be dragged
    // and must be refused in the usual way.
    Clip& spare = player.child(numbered("obj", player.n() + 1));
    EXPECT_TRUE(isRefused(player, spare, Player::centreOf(player.child("container_2"))));
}

TEST(CollectAllInOne, OnlyAGameOfThreeChimes)
{
    for (auto [name, chimes] : {std::pair{"trade_tools_15_1", 0}, {"trade_tools_15_9", 1}}) {
        OpenedGame game({.game = name});
        Player& player = game.player;
        player.drag(player.child("obj1"), player.child("container"));
        EXPECT_EQ(player.timesHeard("SfxWindChime16"), chimes) << name;
        // The chime replaces the right sound: a drop gives one or the other, so the two counts add
        // up to 1.
        EXPECT_EQ(player.rightSoundsHeard(), 1 - chimes) << name;
    }
}

}
