/*
 * Checks games in which a finger draws lines: dots joined in turn, objects paired by a line, and a
 * band traced in one round. Apart from the timing table, the tests open a game and drive its
 * player by press, move and release. A stroke lasts from press to release, so the order of these
 * calls is part of what is tested. The results are read from sounds, visible clips and the start
 * of the ending.
 */
#include "games/OpenedGame.h"
#include "playtest/players/trace/TraceTheLine.h"

namespace plinkwood {

namespace {

Clip& dot(Player& player, int number)
{
    return player.child(numbered("btn", number));
}

}

TEST(DotsAndLines, PraisesAndReportsOnTime)
{
    expectEnds({
        {{.className = "DotToDot_Act"}, 1200ms, 3190ms},
        {{.className = "TraceTheLine_Act"}, 2690ms, 4690ms},
        {{.className = "MatchObjectsUsingLine"}, std::nullopt, 0ms},
    });
}

TEST(JoinTheDots, EndsFromTheMomentThatThePictureAppears)
{
    struct Case {
        const char* game;
        double praise;
        double report;
    };
    // A double, so that the frames become milliseconds without being cut to a whole number. 56 *
    // 1000 / 24 is about 2333, which puts the second game's report about 5333 ms after its final
    // sound.
    constexpr double lapFrames = 56;
    for (auto [name, praise, report] :
        {Case{"join_the_dots_24_1", 1200, 3208}, Case{"join_the_dots_24_4", 0, 3000 + lapFrames * 1000 / 24}}) {
        SCOPED_TRACE(name);
        OpenedGame game({.game = name});
        Player& player = game.player;
        game.play();
        EXPECT_EQ(player.child("done").alpha(), 0) << "the last segment is still being drawn";
        player.waitForReport();
        EXPECT_NEAR(game.millisBetween(player.entry().final_sound, praiseWord), praise, frameInMillis);
        EXPECT_NEAR(game.millisBetween(player.entry().final_sound, StageEvent::backFromAct), report, frameInMillis);
    }
}

TEST(JoinTheDots, ThePuppyBarksBeforeThePraise)
{
    OpenedGame game({.game = "Petcare_game14_connect the dots"});
    game.playToTheReport();
    EXPECT_GT(game.millisBetween("Puppy Bark", praiseWord), 0);
}

TEST(Dots, OneStrokeCountsTheDotsInTurnInTheLanguagesThatTheGameSpeaks)
{
    struct Case {
        const char* className;
        const char* language;
        int timesSaid;
    };
    for (auto [className, language, timesSaid] :
        {Case{"DotToDot_Act", "fr-FR", 1}, Case{"JoinTheDots_Act", "en-US", 1}, Case{"JoinTheDots_Act", "fr-FR", 0}}) {
        SCOPED_TRACE(std::string(className) + " in " + language);
        OpenedGame game({.className = className}, {.language = language});
        Player& player = game.player;
        player.press(dot(player, 1));
        // Going to dot 3 before dot 2 must not count it, yet must not break the stroke either,
        // since the moves to 2 and 3 below still count.
        player.moveTo(Player::centreOf(dot(player, 3)));
        EXPECT_EQ(player.timesHeard("/Three.mp3"), 0);
        player.moveTo(Player::centreOf(dot(player, 2)));
        player.moveTo(Player::centreOf(dot(player, 3)));
        for (auto word : {"/One.mp3", "/Two.mp3", "/Three.mp3"})
            EXPECT_EQ(player.timesHeard(word), timesSaid) << word;
    }
}

TEST(LineMatching, OnlyThePartnerCountsAndNoPressIsTakenDuringAMatch)
{
    OpenedGame game({.className = "MatchObjectsUsingLine"});
    Player& player = game.player;
    Clip& board = player.child("allObjs");
    auto drawLine = [&](std::string_view from, std::string_view to) {
        player.slide(board.require(from), board.require(to), 200);
    };

    player.makeMistake([&] { drawLine("obj1", "target2"); });
    drawLine("target1", "obj1");
    // Drawn at once, while the first match is still running. That match was drawn from the target
    // to its object, so either end may come first.
    drawLine("obj2", "target2");
    player.wait(3s);
    EXPECT_FALSE(board.require("target1").isVisible());
    EXPECT_TRUE(board.require("obj2").isVisible());
    EXPECT_EQ(player.timesHeard(player.entry().final_sound), 1);
}

TEST(TraceTheLine, OnlyAWholeRoundInOneStrokeWins)
{
    OpenedGame game({.className = "TraceTheLine_Act"});
    Player& player = game.player;
    Clip& marker = player.child("startPoint");
    auto points = pointsOnTheBand(player);
    // Neither presses nor releases, so calls in a row carry on the same stroke.
    auto traceUpTo = [&](std::size_t count) {
        for (std::size_t index = 0; index < count; ++index)
            player.moveTo(points[index]);
    };

    player.press(points.front());
    traceUpTo(4);
    player.moveTo(points.front());
    EXPECT_FALSE(player.isEnding()) << "it came back too early";
    EXPECT_TRUE(marker.isVisible());

    // The finger is still down from the first press. The round stops three points short, and the
    // release leaves it unfinished.
    traceUpTo(points.size() - 3);
    player.release();
    EXPECT_FALSE(player.isEnding()) << "it stopped short";
    EXPECT_FALSE(marker.isVisible());

    // The flag now stands right on a checkpoint, which must still count.
    Point checkpoint = player.child("_chk1").stagePosition();
    auto nearest = std::ranges::min_element(points, {}, [&](Point point) { return point.distanceTo(checkpoint); });
    // Starts the round at the nearest point and keeps its order: with the third nearest, 1 2 3 4 5
    // becomes 3 4 5 1 2. The last move back to the checkpoint closes it.
    std::rotate(points.begin(), nearest, points.end());
    player.press(checkpoint);
    traceUpTo(points.size());
    player.moveTo(checkpoint);
    EXPECT_TRUE(player.isEnding());
}

}
