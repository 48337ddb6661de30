/*
 * Checks the games in which a tool is rubbed over targets or used on an object: how many moves a
 * target takes, which sounds belong to which game, and what happens when a tool is used in the
 * wrong place or too early. Rubbing is imitated by small finger moves to and fro, so progress can
 * be measured in moves. Where a whole game is played, times are taken from the session's clock.
 */
#include "games/OpenedGame.h"

namespace plinkwood {

namespace {

constexpr auto bark = "Puppy Bark";

// Holds the tool with its working end on the target, and counts the moves that bring the target's alpha from where it
// then is to the goal.
int movesToReach(Player& player, std::string_view toolName, Clip& target, double from, double goal)
{
    Clip& tool = player.child(toolName);
    player.press(tool);
    player.carry(tool.require("lather"), Player::centreOf(target));
    // The alpha is set after the tool has been carried here, because that way over the target may
    // already have rubbed it.
    target.setAlpha(from);
    int moves = 0;
    // The product is positive as long as the alpha is short of the goal, whichever way it runs.
    // From 1 to 0, an alpha of 0.5 gives (0 - 0.5) * (0 - 1) = 0.5 and the loop goes on; at or
    // beyond the goal it ends. A target that never gets there returns 100.
    for (; (goal - target.alpha()) * (goal - from) > 0 && moves < 100; ++moves)
        player.moveTo(player.finger() + Point{moves % 2 ? 2.0 : -2.0, 0});
    return moves;
}

}

TEST(Cleaning, PraisesAndReportsOnTime)
{
    expectEnds({
        {{.game = "Cleaning_game8_dog"}, 400ms, 2400ms},
        {{.game = "Cleaning_game7_dog"}, 400ms, 2400ms},
        {{.game = "Cleaning_game11_bear"}, 400ms, 2400ms},
        {{.game = "leaves_48_1"}, 400ms, 2400ms},
        {{.className = "PowderThrough_Act"}, 400ms, 2400ms},
        {{.className = "WashingAct"}, 400ms, 1900ms},
        {{.game = "Cleaning_game15_Sheep"}, 0ms, 1600ms},
        {{.game = "comb_47_1"}, 0ms, 1600ms},
        {{.className = "TappingGame_withAnimation"}, 0ms, 1600ms},
    });
}

TEST(Cleaning, AGamesNameChoosesItsSounds)
{
    struct Case {
        const char* game;
        const char* sound;
        bool isHeard;
    };
    // Rows that expect silence matter as much as the others. The hairblow game barks and has no
    // dryer, while Cleaning_game9_dog has the dryer and does not bark, so a sound picked by a
    // loose match of names fails.
    for (auto [name, sound, isHeard] : std::initializer_list<Case>{
             {"Petcare_game03_hairblow_game", "Hair Dryer", false},
             {"Petcare_game03_hairblow_game", bark, true},
             {"Cleaning_game9_dog", "Hair Dryer", true},
             {"Cleaning_game9_dog", bark, false},
             {"Petcare_game05_foam_game", bark, true},
             {"Petcare_game08_powder_game", "puff", false},
             {"powder_47_1", "puff", true},
             {"Cleaning_game7_dog", "Shimmer", false},
             {"Aeroplane_Cleaning_Game1", "Water shower", true},
             {"wash_46_1", "Hair Dryer", true},
             {"wash_46_9", "DryLeaves", true},
             {"pamper_47_1", "Bubble Drop", true},
             {"Cleaning_game33_tiger", "Bubble Drop", false},
         }) {
        OpenedGame game({.game = name});
        // The game runs on to its report so that sounds of the ending are counted as well.
        game.playToTheReport();
        EXPECT_EQ(game.player.timesHeard(sound) > 0, isHeard) << name << ": " << sound;
    }
}

TEST(Cleaning, RubbingTakesItsNumberOfMoves)
{
    struct Case {
        const char* game;
        const char* tool;
        double from;
        double goal;
        int moves;
    };
    // The counts fix the strength of one move: 43 moves for a full fade are about 0.023 of alpha
    // each, 52 about 0.019 and 37 about 0.027.
    for (auto [name, tool, from, goal, moves] : std::initializer_list<Case>{
             {"Cleaning_game8_dog", "_source", 1, 0, 43},
             {"Cleaning_game7_dog", "_source", 0, 1, 52},
             {"wash_46_1", "handle", 0, 1, 37},
         }) {
        OpenedGame game({.game = name});
        EXPECT_EQ(movesToReach(game.player, tool, game.player.child("_target1"), from, goal), moves) << name;
        // One finished target must not take the scene off frame 1 while others are left.
        EXPECT_EQ(game.player.scene().currentFrame(), 1) << name << " does not wait for the other targets";
    }
}

TEST(Cleaning, SteadyRubbingTakesSomeSeconds)
{
    for (auto name :
        {"bath_45_1", "Cleaning_game1_bimble", "bath_45_3", "dishes_48_1", "windows_48_1", "leaves_48_1"}) {
        OpenedGame game({.game = name});
        Millis start = game.session.now();
        game.play();
        // A step of alpha that is too large would let the player finish sooner than this.
        EXPECT_GT(game.session.now() - start, 5s) << name;
    }
}

TEST(Cleaning, TheDryerTurnsRoundOnTheLeftAndGoesHomeWhenTheFingerLeavesTheScene)
{
    OpenedGame game({.game = "Cleaning_game9_dog"});
    Player& player = game.player;
    Clip& dryer = player.child("_source");
    Point home = dryer.position();

    player.press(dryer);
    player.moveTo({200, 60});
    EXPECT_EQ(dryer.scaleX(), -1);
    // The finger slides onto the back button without being lifted. That alone must send the dryer
    // home, undo its mirroring and hide the lather.
    player.moveTo(Player::centreOf(player.stage().require<Node>(StageChild::back)));
    EXPECT_EQ(dryer.position(), home);
    EXPECT_EQ(dryer.scaleX(), 1);
    EXPECT_FALSE(dryer.require("lather").isVisible());
}

TEST(Cleaning, RubbingOneHeapOfLeavesAgainAndAgainDoesNotEndTheGame)
{
    OpenedGame game({.game = "leaves_48_1"});
    Player& player = game.player;
    Clip& rake = player.child("_source");
    player.press(rake);
    player.carry(rake.require("lather"), Player::centreOf(player.child("_fall5")));
    // The heap disappears during these 600 moves. The moves after that must not count towards the
    // end, since the other heaps have not been touched.
    for (int moves = 0; moves < 600; ++moves)
        player.moveTo(player.finger() + Point{moves % 2 ? 2.0 : -2.0, 0});
    EXPECT_FALSE(player.child("_fall5").isVisible());
    EXPECT_FALSE(player.isEnding());
}

TEST(Cleaning, TheBarGrowsByOneStepForEachSquirt)
{
    OpenedGame game({.game = "wash_46_13"});
    Player& player = game.player;
    player.drag(player.child("handle"), player.child("_target1"));
    // The wait gives the bar time to finish its step. A second step from the same drag would carry
    // it past frame 24.
    player.wait(3s);
    EXPECT_EQ(player.child("cmpBar").currentFrame(), 24);
}

TEST(ToolScenes, AToolOnAnObjectThatIsNotAskedForDoesNothing)
{
    OpenedGame game({.game = "comb_47_1"});
    Player& player = game.player;
    player.drag(player.child("handle"), player.child("obj_2"));
    // An animation started by mistake would need time to show, so the frames are checked only
    // after two seconds.
    player.wait(2s);
    EXPECT_EQ(player.child("objScreen").currentFrame(), 1);
    EXPECT_EQ(player.child("obj_2").currentFrame(), 1);
    EXPECT_EQ(player.rightSoundsHeard(), 0);
}

TEST(ToolScenes, TheShowerWaitsForTheShampoo)
{
    OpenedGame game({.game = "pamper_47_1"});
    // The shower is tapped before any shampoo has been used, so neither the scene nor the water
    // sound may start.
    game.player.tap(game.player.child("tapClick"));
    game.player.wait(2s);
    EXPECT_EQ(game.player.scene().currentFrame(), 1);
    EXPECT_EQ(game.player.timesHeard("Water shower"), 0);
}

}
