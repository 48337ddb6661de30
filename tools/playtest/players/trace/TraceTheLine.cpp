#include "playtest/players/trace/TraceTheLine.h"

#include "playtest/players/trace/Wavering.h"
#include "runtime/Drawing.h"

namespace plinkwood {

// It follows the dashes, which are the lowest layer of the guide.
std::vector<Point> pointsOnTheBand(Player& player)
{
    constexpr double leastStep = 30;
    Node& guide = player.child("outline").childAt(0);
    player.expect(guide.drawing() && !guide.drawing()->layers().empty(), "the band has no guide");

    std::vector<Point> points;
    for (Point local : guide.drawing()->layers().front().path.points()) {
        if (Point point = guide.toStage(local); points.empty() || point.distanceTo(points.back()) > leastStep)
            points.push_back(point);
    }
    return points;
}

void playTraceTheLine(Player& player)
{
    auto points = pointsOnTheBand(player);
    player.press(points.front());
    player.moveTo({1, player.stage().stageHeight() / 2});
    player.release();
    player.expect(!player.child("startPoint").isVisible(), "leaving the band does not wipe the trace");

    if (player.random().below(2) == 0)
        std::ranges::reverse(points);
    std::ranges::rotate(points, points.begin() + player.random().below(points.size()));
    player.press(points.front());
    for (int done = 0; Point point : points) {
        waverTo(player, point);
        player.progress(++done, std::ssize(points));
    }
    player.moveTo(points.front());
    player.expect(player.isEnding(), "a whole round does not end the game");
    player.release();
}

}
