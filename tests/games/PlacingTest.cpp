/*
 * Drags pieces to their places in several kinds of game and checks what is accepted, what goes
 * home, which sounds are heard and when the end comes. The usual course is to open a game, note
 * where a piece rests, bring it to a target and compare its position, parent or frame afterwards.
 * Timed ends go through expectEnds, or through OpenedGame where the time counts from another
 * event. Target clips show their state by frame, with frame 1 for an empty place.
 */
#include "games/OpenedGame.h"
#include "playtest/players/DropPlaces.h"

namespace plinkwood {

namespace {

constexpr auto petShadowGame = "Petcare_game18_Shadow matching";

}

TEST(Placing, PraisesAndReportsOnTime)
{
    // The first time runs from the start of the ending to the praise, the second from the same
    // start to the report. For the pet game, praise may come from 355 to 445 ms and the report
    // from 2355 to 2445 ms. The last row demands that no praise is heard.
    expectEnds({
        {{.className = "DragDrop_Act1"}, 2800ms, 4600ms},
        {{.className = "Puzzle_Act"}, 2800ms, 4600ms},
        {{.className = "Ascending_Descending_Act"}, 2800ms, 4600ms},
        {{.game = petShadowGame}, 400ms, 2400ms},
        // The finale takes 25 frames, and only then does the wait begin.
        {{.className = "DragDrop_Act_Cooking"}, 400ms, 3420ms},
        {{.className = "DragDrop_Sets"}, 0ms, 1300ms},
        {{.className = "MatchHalfObjects"}, std::nullopt, 0ms},
    });
}

TEST(Placing, ThePuppyBarksBeforeThePraiseAndItsFinaleHolds)
{
    OpenedGame game({.game = "Petcare_game02_dinner_game"});
    Player& player = game.player;
    player.drag(player.child("o1"), player.child("o1Target"));
    EXPECT_EQ(player.child("o1Target").currentFrame(), 2);
    player.drag(player.child("o2"), player.child("o2Target"));
    player.waitForReport();

    Millis bark = game.timeOf("Puppy Bark").value();
    EXPECT_GT(game.timeOf(praiseWord).value(), bark);
    // The wait for the report counts from the bark, not from the praise that follows it.
    EXPECT_NEAR(game.millisBetween(bark, StageEvent::backFromAct), 2400, frameInMillis);
    EXPECT_EQ(player.child("real").currentFrame(), player.child("real").totalFrames() - 1);
}

TEST(Placing, APetIsNotRaisedAndVanishesIntoItsShadow)
{
    OpenedGame game({.game = petShadowGame});
    Player& player = game.player;
    Clip& pet = player.child("o1");
    int index = player.scene().indexOf(pet);

    player.press(pet);
    // Pressing must leave the pet at its old depth among the children of the scene.
    EXPECT_EQ(player.scene().indexOf(pet), index);
    player.carry(pet, Player::centreOf(player.child("o1Target")));
    player.release();
    EXPECT_FALSE(pet.isVisible());
}

TEST(Placing, APieceOutOfTurnGoesHomeInSilenceAsItRestedAndLeavesTheOthersWithinReach)
{
    // The target names are part of the table because their spelling differs between games:
    // o2Target in some, o2target in others.
    const struct {
        const char* name;
        const char* secondTarget;
    } games[]{{"shadows_1_16", "o2Target"}, {"shadows_1_34", "o2Target"}, {"builder_16_3", "o2Target"},
        {"Petcare_game15_snow_walk_game", "o2Target"}, {"little_chef_35_24", "o2Target"}, {"jigsaw_9_20", "o2target"},
        {"sizes_44_24", "o2target"}, {"popit_55_6", "o2Target"}};

    for (auto [name, secondTarget] : games) {
        SCOPED_TRACE(name);
        OpenedGame game({.game = name});
        Player& player = game.player;
        Clip& second = player.child("o2");
        // Some pieces may not be on show when the game opens, so the resting state is read after
        // the piece has become visible. Read earlier, it could not serve as the state to return
        // to.
        player.waitUntil("the pieces", [&] { return second.isVisible(); });
        Player::Resting resting = Player::restingOf(second);
        int index = player.scene().indexOf(second);

        bringPiece(player, "o2", Player::centreOf(player.child(secondTarget)));
        player.expectBackAtRest(second, resting);
        EXPECT_EQ(player.scene().indexOf(second), index);
        // Adding both counts makes a sound of either kind fail the test.
        EXPECT_EQ(player.wrongSoundsHeard() + player.rightSoundsHeard(), 0);
    }
}

TEST(Placing, PartsAndTheirPlacesWaitForTheIntro)
{
    OpenedGame game({.className = "DragDrop_Act1"});
    Player& player = game.player;
    EXPECT_FALSE(player.child("o1").isVisible());
    EXPECT_FALSE(player.child("o1Target").isVisible());

    player.waitUntil("the end of the intro", [&] { return !player.child("popup").isVisible(); });
    EXPECT_TRUE(player.child("o1").isVisible());
    EXPECT_TRUE(player.child("o1Target").isVisible());
}

TEST(Placing, ASizeAppearsOnItsStepAndMovesOnlyOnce)
{
    OpenedGame game({.className = "Ascending_Descending_Act"});
    Player& player = game.player;
    Clip& slot = player.child("o1target");
    EXPECT_FALSE(slot.isVisible());

    player.drag(player.child("o1"), slot);
    player.wait(3s);
    EXPECT_TRUE(slot.isVisible());
    // The piece o2 is checked along with the slot, though the test has not touched it: both must
    // have come to a stop one frame short of their totals.
    for (Clip* clip : {&slot, &player.child("o2")}) {
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(clip->currentFrame(), clip->totalFrames() - 1);
    }
}

TEST(Cooking, AFilledPlaceAndAnotherToppingsPlaceRefuseAPortion)
{
    OpenedGame game({.game = "little_chef_35_1"});
    Player& player = game.player;
    Point bowl = player.child("o1").position();
    // The mistakes are running totals. The first portion fills o1Target, a second one there is
    // refused and makes 1, the place of another topping makes 2, and the free place o1Target_1
    // accepts without adding to it.
    const struct {
        const char* place;
        int mistakes;
    } drops[]{{"o1Target", 0}, {"o1Target", 1}, {"o2Target", 2}, {"o1Target_1", 2}};

    for (auto [place, mistakes] : drops) {
        SCOPED_TRACE(place);
        bringPiece(player, "o1", Player::centreOf(player.child(place)));
        EXPECT_EQ(player.wrongSoundsHeard(), mistakes);
        // Accepted or refused, the portion must be back at its bowl, ready for the next drop.
        EXPECT_EQ(player.child("o1").position(), bowl);
    }
    EXPECT_EQ(player.child("o2Target").currentFrame(), 1);
}

TEST(Cooking, WithoutAFinaleTheDishIsServedAtOnce)
{
    OpenedGame game({.game = "little_chef_35_3"});
    Player& player = game.player;
    // Taking the finale's clip away before the first drop makes the game reach its end without
    // one.
    player.child("real").removeFromParent();
    for (int number = 1; number <= player.n(); ++number)
        player.drag(player.child(numbered("o", number)), player.child(numbered("o", number, "Target")));
    player.waitForReport();

    Millis lastDrop = game.timeOf(player.entry().right_sound).value();
    // An optional without a value equals no time, so a final sound that was never played fails
    // here too.
    EXPECT_EQ(game.timeOf(player.entry().final_sound), lastDrop);
    EXPECT_NEAR(game.millisBetween(lastDrop, StageEvent::backFromAct), 2400, frameInMillis);
}

TEST(Sets, RollingOntoBackReturnsAPieceAtFullSizeThoughItWasCaughtZoomingIn)
{
    OpenedGame game({.game = "layer_cake_38_3"});
    Player& player = game.player;
    player.wait(300ms);
    Clip& nextSet = player.child("panel").require("set2");
    Clip& piece = nextSet.require("o2");
    player.press(player.child("panel").require("set1").require("o1"));
    player.moveTo(Player::centreOf(player.child("o1target")));
    game.session.release(player.finger());
    // Short enough to catch the next set while it is still growing; the assertion on the scale
    // below confirms that it was.
    player.wait(80ms);
    EXPECT_EQ(player.child("CountStar").currentFrame(), 2);
    ASSERT_LT(piece.scaleX(), 1);

    player.press(piece.stagePosition());
    // A press moves the piece from its set to the scene. Rolling onto Back must return it to the
    // set while the finger is still down, which is why the parent is checked again before the
    // release.
    EXPECT_EQ(piece.parent(), &player.scene());
    player.moveTo(player.stage().require<Node>(StageChild::back).stageBounds().centre());
    EXPECT_EQ(piece.parent(), &nextSet);
    player.release();
    EXPECT_EQ(piece.scaleX(), 1);
    EXPECT_EQ(player.wrongSoundsHeard(), 1);
}

TEST(Halves, AStrangerIsAMissAndNothingMovesDuringAMatch)
{
    OpenedGame game({.className = "MatchHalfObjects"});
    Player& player = game.player;
    Clip& halves = player.child("allObjs");
    Clip& other = halves.require("obj2");
    Point home = other.position();
    player.makeMistake([&] { player.drag(other, halves.require("target1")); });

    // The match of obj1 is still under way when obj2 is pressed and pulled 40 to the side, and
    // obj2 must not follow. Since home was noted before the miss, the check also shows that the
    // miss sent obj2 back.
    player.drag(halves.require("obj1"), halves.require("target1"));
    player.press(other);
    player.moveTo(player.finger() + Point{40, 0});
    EXPECT_EQ(other.position(), home);
}

}
