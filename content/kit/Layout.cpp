#include "kit/Layout.h"

#include "kit/Contours.h"

#include <algorithm>

namespace content {

namespace {

// As the app shows them: 12% of the stage's height across, Back a quarter of that in from the top-left corner, and
// the middle of Next as far from the bottom-right one as Next is wide. The scene is at 101% of the stage's height.
constexpr double sceneScale = 1.01;
constexpr double buttonSide = 0.12 * stageHeight;
constexpr double buttonRadius = buttonSide / 2 / sceneScale;

Point inScene(double x, double y)
{
    return {x / sceneScale, y / sceneScale};
}

}

double distanceFromBack(Point place)
{
    const double backX = buttonSide * 0.75 - widestStage / 2;
    const Point back[]{inScene(backX, buttonSide * 0.75 - stageHeight / 2),
        inScene(backX + (widestStage - narrowestStage) / 2, buttonSide * 0.75 - stageHeight / 2)};
    return distanceToSegment(place, back[0], back[1]) - buttonRadius;
}

double distanceFromButtons(Point place, double nextShift)
{
    const double nextX = narrowestStage / 2 - buttonSide * (1 + nextShift);
    const Point next[]{inScene(nextX, stageHeight / 2 - buttonSide * 1.5 + buttonSide / 2),
        inScene(nextX + (widestStage - narrowestStage) / 2, stageHeight / 2 - buttonSide * 1.5 + buttonSide / 2)};
    return std::min(distanceFromBack(place), distanceToSegment(place, next[0], next[1]) - buttonRadius);
}

double keptOnNarrowestStage(double x, const Rect& box)
{
    // A little way in, so that nobody seems to lean on the edge.
    constexpr double reach = narrowestReach - 12;
    if (box.width >= 2 * reach)
        return x;
    return std::clamp(x, -reach - box.left(), reach - box.right());
}

std::vector<Point> row(int count, Point centre, double step)
{
    return grid(count, std::max(count, 1), centre, {step, 0});
}

std::vector<Point> column(int count, Point centre, double step)
{
    return grid(count, 1, centre, {0, step});
}

std::vector<Point> grid(int count, int columns, Point centre, Size step)
{
    const int rows = (count + columns - 1) / columns;
    std::vector<Point> places;
    for (int index = 0; index < count; ++index) {
        const int line = index / columns;
        const int inLine = std::min(columns, count - line * columns);
        const double across = index % columns - (inLine - 1) / 2.0;
        const double down = line - (rows - 1) / 2.0;
        places.push_back(centre + Point{across * step.width, down * step.height});
    }
    return places;
}

std::vector<Point> ring(int count, Point centre, Size radii)
{
    std::vector<Point> places;
    for (int index = 0; index < count; ++index) {
        const auto way = polar(1, 360.0 * index / count - 90);
        places.push_back(centre + Point{way.x * radii.width, way.y * radii.height});
    }
    return places;
}

}
