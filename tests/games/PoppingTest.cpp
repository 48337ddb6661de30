/*
 * Taps, slides and drags through games with bubbles, balloons, moving objects and paint splashes,
 * and checks what bursts, what is ignored and when the end comes. Touches go through the player,
 * or straight through the session where the player's own checks would get in the way. Some tests
 * swap files through FragileAssets to see how a game copes with an altered catalogue or a broken
 * movie. Frames, positions, visibility and sound counts show the result.
 */
#include "games/OpenedGame.h"
#include "playtest/FragileAssets.h"
#include "playtest/players/DropPlaces.h"

#include <nlohmann/json.hpp>

namespace plinkwood {

namespace {

int poppedBubbles(Player& player)
{
    auto bubbles = player.scene().clipsContaining("pop_");
    // A bubble leaves frame 1 when it pops, so a higher frame marks it as popped.
    return static_cast<int>(std::ranges::count_if(bubbles, [](Clip* bubble) { return bubble->currentFrame() > 1; }));
}

// Through the session, since the player gives up at the error that a lost splash logs.
void burstBalloonAt(Session& session, Clip& balloon, Point place)
{
    balloon.setPosition(place);
    balloon.raise();
    session.tap(balloon.stagePosition());
    session.wait(400ms);
}

}

TEST(Popping, PraisesAndReportsOnTime)
{
    expectEnds({
        {{.game = "popit_55_1"}, 450ms, 2800ms},
        {{.game = "popit_55_2"}, 450ms, 2800ms},
        {{.className = "ltd"}, 400ms, 3000ms},
    });
}

TEST(Popping, EndsThatWaitForAnAnimationReportOnTimeAfterThePraise)
{
    struct Case {
        const char* className;
        Millis leastWaitForPraise;
        Millis praiseToReport;
    };
    for (auto [className, leastWait, praiseToReport] :
        {Case{"Ballon_Pop_Act", 1000ms, 2700ms}, Case{"TapMovingObjects_Act", 900ms, 1500ms}}) {
        SCOPED_TRACE(className);
        OpenedGame game({.className = className});
        game.playToTheReport();

        Millis praise = game.timeOf(praiseWord).value();
        // The praise has just a lower bound, counted from the last right sound, because an
        // animation comes in between. The report is held to within 20 ms of its time after the
        // praise.
        EXPECT_GT(praise - game.timeOf(game.player.entry().right_sound).value(), leastWait);
        EXPECT_NEAR(game.millisBetween(praise, StageEvent::backFromAct), praiseToReport.count(), 20);
    }
}

TEST(RisingBalloons, OneTappedOnItsWayUpBurstsWhereItIsAndCountsOnce)
{
    OpenedGame game({.className = "Ballon_Pop_Act"});
    Player& player = game.player;
    Clip& balloon = player.child("bub1");
    player.waitUntil("the balloon's entry", [&] { return balloon.y() < 100; });
    // The point is fixed 60 above the balloon's centre at this moment, and the three taps all go
    // there. Of these, one may count.
    Point spot = Player::centreOf(balloon) - Point{0, 60};
    for (int taps = 0; taps < 3; ++taps)
        game.session.tap(spot);
    player.wait(3s);

    // A larger y is lower on the stage. The burst balloon stays more than 10 below the top
    // position, which the untouched bub3 has reached exactly.
    EXPECT_GT(balloon.y(), player.child("bg").y() + 10);
    EXPECT_DOUBLE_EQ(player.child("bub3").y(), player.child("bg").y());
    EXPECT_EQ(player.rightSoundsHeard(), 1);
    EXPECT_FALSE(player.isEnding());
}

TEST(MovingObjects, TheNetCatchesOneAtATime)
{
    OpenedGame game({.game = "catchme_31_3"});
    Player& player = game.player;
    player.tap(player.child("obj1_INNER"));
    EXPECT_FALSE(player.child("src").isVisible());
    player.tap(player.child("obj2_INNER"));
    // While src is hidden the net is out, so this tap must leave obj2 moving. The same tap stops
    // it once src is back.
    EXPECT_TRUE(player.child("obj2_INNER").isPlaying());

    player.waitUntil("the net's return", [&] { return player.child("src").isVisible(); });
    EXPECT_TRUE(player.child("_target").isPlaying());
    player.tap(player.child("obj2_INNER"));
    EXPECT_FALSE(player.child("obj2_INNER").isPlaying());
}

TEST(MovingObjects, WithNothingToCatchBackAndNextStay)
{
    auto catalogue = nlohmann::json::parse(Folder(findApplicationFolder()).read(GameDataManager::fileName).value());
    // Flattening turns the nested catalogue into one level of paths and values, so a single loop
    // finds the key at whatever depth it lies. Unflattening restores the nesting before the file
    // is replaced.
    catalogue = catalogue.flatten();
    for (auto& [path, value] : catalogue.items()) {
        if (path.ends_with("/activity_num"))
            value = "0";
    }
    FragileAssets assets;
    assets.replace(GameDataManager::fileName, catalogue.unflatten().dump());

    // The changed catalogue must be in place before the game opens, since the options are handed
    // over here.
    OpenedGame game({.className = "TapMovingObjects_Act"}, assets.options());
    game.player.tap(game.player.child("obj1_INNER"));
    game.player.wait(5s);
    EXPECT_FALSE(game.player.isEnding());
    EXPECT_TRUE(game.session.stage().find<Node>(StageChild::next)->isVisible());
}

TEST(PopIt, OnlyAPressOnAWholeBubbleStartsASlide)
{
    OpenedGame game({.game = "popit_55_2"});
    Player& player = game.player;
    player.tap(player.child("pop_1"));
    player.wait(1s);
    // Starts on a bubble that is already popped, so pop_2 stays whole and the count stays at 1.
    // The next slide starts on the whole pop_2 and adds two.
    player.slide(player.child("pop_1"), player.child("pop_2"), Stage::widest);
    EXPECT_EQ(poppedBubbles(player), 1);
    player.slide(player.child("pop_2"), player.child("pop_4"), Stage::widest);
    EXPECT_EQ(poppedBubbles(player), 3);
}

TEST(PopIt, AFilledHoleTakesNoSecondBubble)
{
    OpenedGame game({.game = "popit_55_3"});
    Player& player = game.player;
    bringPiece(player, "o1", Player::centreOf(player.child("o1Target")));
    player.makeMistake([&] { bringPiece(player, "o1", Player::centreOf(player.child("o1Target"))); });
    EXPECT_FALSE(player.child("o1Drag").isVisible());
}

TEST(PopIt, APieceOutOfTurnGoesHomeInSilence)
{
    OpenedGame game({.game = "popit_55_6"});
    Player& player = game.player;
    Point home = player.child("o2").position();
    player.drag(player.child("o2"), player.child("o2Target"));
    EXPECT_EQ(player.child("o2").position(), home);
    EXPECT_EQ(player.child("o2Target").currentFrame(), 1);
    EXPECT_EQ(player.wrongSoundsHeard(), 0);
}

TEST(PopIt, CopiesKeepToTheOrderToo)
{
    OpenedGame game({.game = "popit_55_14"});
    Player& player = game.player;
    bringPiece(player, "o2", Player::centreOf(player.child("o2Target")));
    EXPECT_EQ(player.child("o2Target").currentFrame(), 1);
    EXPECT_FALSE(player.child("o2Drag").isVisible());

    // Once o1 is in place, the same move of o2 that was refused above is accepted.
    bringPiece(player, "o1", Player::centreOf(player.child("o1Target")));
    bringPiece(player, "o2", Player::centreOf(player.child("o2Target")));
    EXPECT_EQ(player.child("o2Target").currentFrame(), 2);
}

TEST(PaintSplash, OnlySplashesMoreThanFiftyApartFillTheCanvas)
{
    struct Case {
        double step;
        bool ends;
    };
    constexpr int side = 4;
    for (auto [step, ends] : {Case{50, false}, Case{51, true}}) {
        SCOPED_TRACE(step);
        OpenedGame game({.game = "paintsplash-1"});
        // Lays the splashes out in rows of four: index 6 is column 2 of row 1, at (100, 50) for a
        // step of 50 and at (102, 51) for 51. Neighbours exactly 50 apart must not end the game
        // even after all 16, while 51 must. The loop stops early once the end begins.
        for (int index = 0; index < side * side && !game.player.isEnding(); ++index)
            burstBalloonAt(game.session, game.player.child("balloon1"), {index % side * step, index / side * step});
        EXPECT_EQ(game.player.isEnding(), ends);
    }
}

TEST(PaintSplash, ASplashThatFailsToLoadFreesTheNextTap)
{
    const std::string path = "ActivitiesSWF/colorsplash_1.movie";
    FragileAssets assets;
    OpenedGame game({.game = "paintsplash-1"}, assets.options());
    // Bursts the same balloon again and counts the splashes in the scene. The count is not reset
    // between calls, so the final 1 also shows that the two failed loads left no clip behind.
    auto splashesAfterABurst = [&] {
        burstBalloonAt(game.session, game.player.child("balloon1"), {});
        return game.player.scene().clipsContaining("splash1").size();
    };

    // The file is taken away after the game has opened, so the failure comes when the splash is
    // loaded, not at the start.
    assets.lose(path);
    EXPECT_EQ(splashesAfterABurst(), 0u);
    assets.replace(path, "no movie");
    EXPECT_EQ(splashesAfterABurst(), 0u);
    assets.replace(path, Folder(findApplicationFolder()).read(path).value());
    EXPECT_EQ(splashesAfterABurst(), 1u);
}

TEST(PaintSplash, ATapDuringABurstDoesNothingAndTheSplashLandsWhereTheBalloonWas)
{
    OpenedGame game({.className = "ltd"});
    Player& player = game.player;
    std::vector<Clip*> inView;
    player.waitUntil("two balloons in view", [&] {
        inView = player.scene().clipsContaining("balloon");
        // Drops balloons that a tap at their own position would not reach, such as those off the
        // stage or covered. The list is built anew on every check because the balloons move.
        std::erase_if(inView, [&](Clip* balloon) { return !player.reaches(balloon->stagePosition(), *balloon); });
        return inView.size() >= 2;
    });
    // Place and colour are noted before the taps, while the balloon is still whole.
    Point place = inView[0]->position();
    int color = inView[0]->currentFrame();
    game.session.tap(inView[0]->stagePosition());
    game.session.tap(inView[1]->stagePosition());
    player.wait(1s);

    EXPECT_EQ(player.timesHeard("Water_Balloon_Splash"), 1);
    Clip& splash = player.child("splash1");
    // Index 1 puts the splash just above the lowest child of the scene, beneath the balloons.
    EXPECT_EQ(player.scene().indexOf(splash), 1);
    EXPECT_EQ(splash.currentFrame(), color);
    EXPECT_LT(splash.position().distanceTo(place), 20);
}

}
