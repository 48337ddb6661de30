/*
 * Works out a way through the maze from the pieces of its corridors and draws it in one wavering
 * press. The search links pieces that touch in a straight line, and following the links from the
 * start gives the points to draw through. Where there is a wrong goal, the way to it is drawn
 * first, and the right one is begun only when the maze is back on frame 1.
 */
#include "playtest/players/trace/Maze.h"

#include "playtest/players/trace/Wavering.h"

#include <cmath>
#include <map>

namespace plinkwood {

namespace {

// Overlapping pieces at (100, 50) and (160, 50.4) are in line, being 0.4 apart in y; one at (160,
// 80) is not.
bool areInLine(const Node& piece, const Node& other)
{
    Point apart = piece.position() - other.position();
    return piece.overlaps(other) && std::min(std::abs(apart.x), std::abs(apart.y)) < 1;
}

// The callback runs once for each point, the first included, so a count kept in it ends at the
// size of the way.
void follow(Player& player, const std::vector<Point>& way, const Callback& afterEachPiece)
{
    player.press(way.front());
    for (Point point : way) {
        waverTo(player, point);
        afterEachPiece();
    }
    player.release();
}

}

Clip& mazeTraces(Player& player)
{
    return player.child("tracebound").require("traces");
}

std::vector<const Node*> mazeBoard(Player& player)
{
    return {&player.child("country").require("walls"), &player.child("goalPlate"), &player.child("tracebound")};
}

std::vector<Point> wayThroughMaze(Player& player, std::string_view goal)
{
    Clip& traces = mazeTraces(player);
    auto pieces = traces.clips();
    std::erase_if(pieces, [](const Clip* piece) { return piece->name() == "victoryPath"; });

    // Searching from the goal leaves each piece with the next one on its way there.
    std::vector<const Clip*> reached{&traces.require(goal)};
    // Also serves as the record of pieces already reached. The goal has no next piece, which ends
    // the walk below.
    std::map<const Clip*, const Clip*> next{{reached.front(), nullptr}};
    // Goes by index because the list grows meanwhile. A piece keeps the first link it gets, so the
    // way has the fewest pieces possible.
    for (std::size_t index = 0; index < reached.size(); ++index) {
        for (const Clip* piece : pieces) {
            if (areInLine(*piece, *reached[index]) && next.emplace(piece, reached[index]).second)
                reached.push_back(piece);
        }
    }

    const Clip* piece = &traces.require("startTrace");
    player.expect(next.contains(piece), "no way leads through the maze");
    std::vector<Point> way;
    for (; piece; piece = next.at(piece))
        way.push_back(piece->stagePosition());
    return way;
}

void playMaze(Player& player)
{
    if (mazeTraces(player).find("lastObjWrong")) {
        player.makeMistake([&] { follow(player, wayThroughMaze(player, "lastObjWrong"), [] {}); });
        player.waitUntil("the return to the maze", [&] { return mazeTraces(player).currentFrame() == 1; });
    }

    auto way = wayThroughMaze(player, "lastObj");
    int done = 0;
    follow(player, way, [&] { player.progress(++done, std::ssize(way)); });
    player.expect(player.child("tracebound").require("runChar").currentFrame() > 1, "the character does not run");
}

}
