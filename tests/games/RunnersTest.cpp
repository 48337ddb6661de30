/*
 * Plays the running games, in which strips of scenery slide to the left past a runner. Hurdle
 * games are played by tapping the middle of the stage to jump, platform games by tapping items as
 * they float by. One helper measures speed as the distance a strip covers in one step, the other
 * catches a named item of a strip. The tests use them to check speeds, jumps, blinking, the
 * progress bar, laps and boosts.
 */
#include "games/OpenedGame.h"

namespace plinkwood {

namespace {

// Frames of the hurdle runner's clip; the platform games' runner is a different clip with frames
// of its own.
constexpr int standing = 1;
constexpr int running = 2;

// How far the strip moves in its next step.
double strideOf(Player& player, const Clip& strip)
{
    // The result is positive for a strip that moves left. If the strip were set back to the right
    // in this very step, the result would be negative.
    double before = strip.x();
    player.waitUntil("a step", [&] { return strip.x() != before; });
    return before - strip.x();
}

// Waits for the item of a platform game to float past the middle of the stage, and taps it.
Clip& catchItem(Player& player, std::string_view strip, std::string_view name)
{
    Clip& item = player.root().require(strip).require(name);
    // An item already left of 1000 is tapped at once. Callers that want it from the next lap must
    // therefore first wait until its strip has been set back.
    player.waitUntil(name, [&] { return item.stagePosition().x < 1000; });
    // The position is read again for the tap, since the item moves with its strip.
    player.session().tap(item.stagePosition());
    return item;
}

}

TEST(Hurdles, PraisesAndReportsOnTime)
{
    for (auto className : {"HurdleGame", "HurdleGame_New"})
        expectEnd({{.className = className}, 400ms, 1500ms});
}

TEST(Hurdles, RunFasterOnAnIPad)
{
    struct Case {
        const char* className;
        std::string os;
        double speed;
    };
    // Only the first row has to name Case: the element type of the list is deduced from it, and
    // the bare braces after it are converted to that type.
    for (auto [className, os, speed] : {Case{"HurdleGame", "Linux", 17}, {"HurdleGame", "iOS 17 iPad8,1", 25},
             {"HurdleGame_New", "Linux", 25}, {"HurdleGame_New", "iOS 17 iPad8,1", 30}}) {
        // Builds the device settings as JSON; for the first row the text is {"device": {"os":
        // "Linux"}}.
        OpenedGame game({.className = className}, {.settings = R"({"device": {"os": ")" + os + "\"}}"});
        EXPECT_EQ(strideOf(game.player, game.player.root().require("bg_Start")), speed) << className << " on " << os;
    }
}

TEST(Runners, TheSkylineMovesSlowerThanTheStrips)
{
    for (auto className : {"HurdleGame", "HurdleGame_New", "PlatformGame"}) {
        OpenedGame game({.className = className});
        Clip& root = game.player.root();
        // The two strides are measured in different steps, one after the other, so the comparison
        // holds only while the speed is steady. A strip that moves 17 goes with a skyline that
        // moves 3.4.
        double far = strideOf(game.player, root.require("backdrop").require("skyline"));
        EXPECT_NEAR(far, strideOf(game.player, root.require("bg_1")) / 5, 0.1) << className;
    }
}

TEST(Hurdles, TapsDuringAJumpDoNothing)
{
    OpenedGame game({.className = "HurdleGame"});
    Player& player = game.player;
    Clip& runner = player.root().require("player");
    // The first tap starts the jump and the other two fall within it, so one jump sound is
    // expected, and the stride stays at 17.
    for (int tap = 0; tap < 3; ++tap)
        player.tap(player.stage().centre());
    EXPECT_EQ(player.timesHeard("Cartoon Jump"), 1);
    EXPECT_EQ(strideOf(player, player.root().require("bg_Start")), 17);

    // The runner's return to its running frame marks the landing; from then on a tap counts again.
    player.waitUntil("the landing", [&] { return runner.currentFrame() == running; });
    player.tap(player.stage().centre());
    EXPECT_EQ(player.timesHeard("Cartoon Jump"), 2);
}

TEST(Hurdles, AChildWhoNeverStopsTappingStillArrives)
{
    for (const auto& entry : selectGames({.list = 53})) {
        // Platform games are won by catching items, so taps on the middle of the stage would not
        // bring them to an end.
        if (entry.entry.class_name == "PlatformGame")
            continue;
        OpenedGame game({.game = entry.entry.swf_name});
        // A thousand taps are the limit; a game still going by then fails the check below.
        for (int tap = 0; tap < 1000 && !game.player.isEnding(); ++tap) {
            game.session.tap(game.player.stage().centre());
            game.player.wait(game.player.random().range(1, 5) * 30ms);
        }
        EXPECT_TRUE(game.player.isEnding()) << entry.entry.swf_name;
    }
}

TEST(Hurdles, AnObstacleMakesTheRunnerBlinkForFourSeconds)
{
    OpenedGame game({.className = "HurdleGame_New"});
    Player& player = game.player;
    Clip& runner = player.root().require("player");
    // A runner standing still with full alpha has stopped at a hurdle, and a tap takes it over.
    // The loop goes on until an obstacle makes the runner fade, which is the start of the
    // blinking.
    while (runner.alpha() == 1) {
        player.waitUntil(
            "a hurdle or a puddle", [&] { return runner.currentFrame() == standing || runner.alpha() < 1; });
        if (runner.alpha() == 1)
            player.tap(player.stage().centre());
    }
    // The samples at one to five seconds show a blink of two seconds: dim at 1 and 3, full at 2
    // and 4. A third blink would be dim again at 5, so the last 1.0 proves that it stopped after
    // four seconds.
    for (double alpha : {0.4, 1.0, 0.4, 1.0, 1.0}) {
        player.wait(1s);
        EXPECT_NEAR(runner.alpha(), alpha, 0.06);
    }
}

TEST(PlatformRun, AHitCountsOnceAndMovesTheBarBySixFrames)
{
    OpenedGame game({.className = "PlatformGame"});
    Player& player = game.player;
    Clip& item = catchItem(player, "object_1", "hit_object1");
    // The second tap hits the same spot while the item is already caught, and must add neither
    // progress nor a sound.
    player.tap(item.stagePosition());
    player.wait(1s);
    // The bar starts on frame 1, and one hit adds six: 1 + 6 = 7.
    EXPECT_EQ(player.root().require("cmpBar").currentFrame(), 7);
    EXPECT_EQ(item.currentFrame(), item.totalFrames() - 1);
    EXPECT_EQ(player.rightSoundsHeard(), 1);
}

TEST(PlatformRun, TheOvershootOfTheLastHitFillsTheBar)
{
    OpenedGame game({.className = "PlatformGame"});
    Player& player = game.player;
    Clip& runner = player.root().require("Player");
    // Seven hits of six frames lead from frame 1 to 43, one short of the 44 that the bar has. The
    // last hit must fill it all the same.
    ASSERT_EQ(player.root().require("cmpBar").totalFrames(), 7 * 6 + 2);
    // Numbers 4 and 7 are left out because they belong to a balloon and a power-up, not to treats.
    // Number 9 lies on the second strip.
    for (int number : {1, 2, 3, 5, 6, 8, 9}) {
        EXPECT_EQ(runner.currentFrame(), 1);
        catchItem(player, number < 9 ? "object_1" : "object_2", numbered("hit_object", number));
        player.wait(500ms);
    }
    EXPECT_TRUE(runner.find("happy"));
}

TEST(PlatformRun, ALapBringsBackTreatsButNotBalloons)
{
    OpenedGame game({.className = "PlatformGame"});
    Player& player = game.player;
    Clip& treat = catchItem(player, "object_1", "hit_object1");
    // Catching this balloon also brings out the big one, which is gone again by the next lap.
    Clip& balloon = catchItem(player, "object_1", "Balloon4");
    Clip& bigBalloon = player.root().require("bigBalloon");
    EXPECT_TRUE(bigBalloon.isVisible());

    // The stage is 1280 wide, so a treat beyond that has been set back to the right with its
    // strip.
    player.waitUntil("the next lap", [&] { return treat.stagePosition().x > 1280; });
    EXPECT_EQ(treat.currentFrame(), 1);
    EXPECT_FALSE(balloon.isVisible());
    EXPECT_FALSE(bigBalloon.isVisible());
}

TEST(PlatformRun, WithoutABarItNeverEnds)
{
    OpenedGame game({.game = "endless_run_53_1"});
    Player& player = game.player;

    constexpr int laps = 4;
    for (int lap = 0; lap < laps; ++lap) {
        for (auto name : {"hit_object1", "hit_object2", "hit_object3"})
            catchItem(player, "object_1", name);
        // Without this wait the items of the old lap, still left of 1000, would be tapped a second
        // time and not be counted.
        player.waitUntil("the next lap", [&] { return player.root().require("object_1").x() > 1280; });
    }
    EXPECT_EQ(player.rightSoundsHeard(), 3 * laps);
    EXPECT_FALSE(player.isEnding());
}

TEST(PlatformRun, ASecondPowerUpDoesNotLengthenTheBoost)
{
    OpenedGame game({.className = "PlatformGame"});
    Player& player = game.player;
    Clip& runner = player.root().require("Player");
    catchItem(player, "object_1", "Power7");
    Millis start = game.session.now();
    // During the boost a strip moves by 0.04 of 720, which is 28.8 in each step.
    EXPECT_NEAR(strideOf(player, player.root().require("object_2")), 0.04 * 720, 0.01);
    // Caught while the first boost is still running. The boost must nevertheless end 4800 ms after
    // the first catch, within one frame.
    catchItem(player, "object_2", "Power14");
    EXPECT_EQ(player.wrongSoundsHeard(), 2);

    player.waitUntil("the end of the boost", [&] { return runner.currentFrame() == 1; });
    EXPECT_NEAR((game.session.now() - start).count(), 4800, frameInMillis);
}

}
