/*
 * Traces a closed band with the finger, after first checking that straying from it wipes the
 * trace. The band's own path supplies the points, so the route follows whatever is drawn.
 */
#include "playtest/players/trace/TraceTheLine.h"

#include "playtest/players/trace/Wavering.h"
#include "runtime/Drawing.h"

namespace plinkwood {

// It follows the line that takes the touches, which is the lowest layer of the band.
std::vector<Point> pointsOnTheBand(Player& player)
{
    constexpr double leastStep = 30;
    Node& band = player.child("path").childAt(1);
    player.expect(band.drawing() && !band.drawing()->layers().empty(), "the band is not drawn");

    std::vector<Point> points;
    for (Point local : band.drawing()->layers().front().path.points()) {
        // Distance is measured from the last point kept: along a straight line at 0, 20 and 40, 20
        // is dropped and 40 stays.
        if (Point point = band.toStage(local); points.empty() || point.distanceTo(points.back()) > leastStep)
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
    // Rotating keeps neighbours adjacent, so any point can start the round: A B C D shifted by 2
    // becomes C D A B.
    std::rotate(points.begin(), points.begin() + player.random().below(points.size()), points.end());
    player.press(points.front());
    for (int done = 0; Point point : points) {
        waverTo(player, point);
        player.progress(++done, std::ssize(points));
    }
    // The loop stops near the last point, so this leg closes the round.
    player.moveTo(points.front());
    player.expect(player.isEnding(), "a whole round does not end the game");
    player.release();
}

}
