/*
 * Drives a finger through maze games and checks how the trace grows, stays or is wiped, and when
 * praise and report follow. The tracing tests open a game through OpenedGame, get a list of points
 * from wayThroughMaze, press at one end and sweep along it. The outcome is read from the trace
 * clip, either from the alpha of its pieces or from the frame it stands on.
 */
#include "playtest/players/trace/Maze.h"

#include "Activities_files/skeleton/CarnivalGame.h"
#include "games/OpenedGame.h"

namespace plinkwood {

namespace {

constexpr auto forgivingMaze = "maze_27_13";
constexpr auto strictMaze = "maze_27_14";

long piecesShown(Player& player)
{
    return std::ranges::count_if(mazeTraces(player).clips(), [](const Clip* piece) { return piece->alpha() > 0; });
}

// One move to each point, and the finger stays down.
void sweep(Player& player, const std::vector<Point>& way)
{
    for (Point point : way)
        player.moveTo(point, Stage::widest);
}

}

TEST(Maze, PraisesAsTheRunEndsAndReportsLater)
{
    for (auto [name, framesEarly] : {std::pair{forgivingMaze, 11}, std::pair{strictMaze, 1}}) {
        SCOPED_TRACE(name);
        OpenedGame game({.game = name});
        Player& player = game.player;
        Clip& character = player.child("tracebound").require("runChar");
        game.playToTheReport();

        Millis praise = game.timeOf(praiseWord).value();
        Millis run = praise - game.timeOf(player.entry().final_sound).value();
        // The clip runs at 24 frames a second, and praise comes framesEarly + 2 frames short of
        // its total. A clip of 61 frames with framesEarly 11 leaves 48 frames, so praise is due
        // 2000 ms after the final sound.
        EXPECT_NEAR(run.count(), (character.totalFrames() - framesEarly - 2) * 1000.0 / 24, frameInMillis);
        EXPECT_NEAR(game.millisBetween(praise, StageEvent::backFromAct), 2200, 20);
        EXPECT_TRUE(character.isOnLastFrame());
    }
}

TEST(Maze, TheTraceGrowsOnlyFromTheStartAndNeverJumpsAWall)
{
    OpenedGame game({.game = "maze_27_7"});
    Player& player = game.player;
    auto way = wayThroughMaze(player, "lastObj");
    player.press(way.back());
    // Runs backwards from the goal and stops five points short of the start, so nothing may show
    // yet. The finger stays down for the next sweep.
    sweep(player, {way.rbegin(), way.rend() - 5});
    EXPECT_EQ(piecesShown(player), 0);

    // This corridor winds close past itself, so only the walls keep its second half from the first.
    auto gap = way.begin() + std::ssize(way) / 3;
    sweep(player, {way.begin(), gap});
    long shown = piecesShown(player);
    EXPECT_GT(shown, 0);
    // With 30 points, gap is index 10: the sweep before ended on index 9 and this one resumes at
    // 15, too far along to join the trace.
    sweep(player, {gap + 5, way.end()});
    EXPECT_EQ(piecesShown(player), shown);

    player.release();
    player.press(*(gap - 1));
    sweep(player, {gap - 1, way.end()});
    EXPECT_EQ(player.timesHeard(player.entry().final_sound), 1) << "a later stroke goes on from the trace";
}

TEST(Maze, PassingAForkLeavesTheSideCorridorEmpty)
{
    OpenedGame game({.game = "maze_27_32"});
    Player& player = game.player;
    auto way = wayThroughMaze(player, "lastObj");
    auto pieces = mazeTraces(player).clips();
    player.press(way.front());
    sweep(player, way);
    for (const Clip* piece : pieces) {
        Point place = piece->stagePosition();
        auto passesIt = [&](Point from, Point to) {
            // A piece counts as passed if going by way of it lengthens the step by less than 1. On
            // a step of 100, a piece 5 beside the middle adds about 0.5 and passes, while one 10
            // beside it adds about 2 and does not.
            return from.distanceTo(place) + place.distanceTo(to) < from.distanceTo(to) + 1;
        };
        EXPECT_TRUE(piece->alpha() == 0 || std::ranges::adjacent_find(way, passesIt) != way.end());
    }
}

TEST(Maze, AWrongGoalWipesTheTraceOnlyInTheStrictMaze)
{
    for (auto [name, isWiped] : {std::pair{forgivingMaze, false}, std::pair{strictMaze, true}}) {
        SCOPED_TRACE(name);
        OpenedGame game({.game = name});
        Player& player = game.player;
        auto way = wayThroughMaze(player, "lastObjWrong");
        player.press(way.front());
        sweep(player, way);
        player.wait(800ms);
        // In the strict maze the wipe falls due between the two waits. This small move must
        // neither bring it on at once nor put it off.
        player.moveTo(way.back() + Point{5, 5});
        EXPECT_GT(piecesShown(player), 0);
        player.wait(300ms);
        EXPECT_EQ(piecesShown(player) == 0, isWiped);
    }
}

TEST(Maze, ReachingTheGoalCancelsAPendingWipe)
{
    OpenedGame game({.game = strictMaze});
    Player& player = game.player;
    auto wrongWay = wayThroughMaze(player, "lastObjWrong");
    auto rightWay = wayThroughMaze(player, "lastObj");
    player.press(wrongWay.front());
    sweep(player, wrongWay);
    // Frame 2 proves that the wrong goal has registered; otherwise there would be no pending wipe
    // to cancel and the last check would mean nothing.
    ASSERT_EQ(mazeTraces(player).currentFrame(), 2);
    sweep(player, rightWay);
    player.waitForReport();
    EXPECT_EQ(mazeTraces(player).currentFrame(), 3);
}

TEST(Maze, TheCarnivalShowsThePrizeThatItStores)
{
    OpenedGame game({.game = "Carnival-games_maze_1"});
    Clip& character = game.player.child("tracebound").require("runChar");
    for (int number = 1; number <= carnivalGame::highest; ++number)
        EXPECT_EQ(
            character.require(numbered("obj_", number)).isVisible(), number == carnivalGame::storedNumber().value());
}

}
