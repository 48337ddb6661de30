#include "kit/Layout.h"

#include "kit/Contours.h"

#include <algorithm>

namespace content {

double distanceFromButtons(Point place, double nextShift)
{
    // As the app shows them: 12% of the stage's height across, Back a quarter of that in from the top-left corner, and
    // the middle of Next as far from the bottom-right one as Next is wide. The scene is at 101% of the stage's height.
    constexpr double sceneScale = 1.01;
    constexpr double side = 0.12 * stageHeight;
    constexpr double radius = side / 2 / sceneScale;
    const auto inScene = [](double x, double y) { return Point{x / sceneScale, y / sceneScale}; };
    const double backX = side * 0.75 - widestStage / 2;
    const Point back[]{inScene(backX, side * 0.75 - stageHeight / 2),
        inScene(backX + (widestStage - narrowestStage) / 2, side * 0.75 - stageHeight / 2)};
    const double nextX = narrowestStage / 2 - side * (1 + nextShift);
    const Point next[]{inScene(nextX, stageHeight / 2 - side * 1.5 + side / 2),
        inScene(nextX + (widestStage - narrowestStage) / 2, stageHeight / 2 - side * 1.5 + side / 2)};
    return std::min(distanceToSegment(place, back[0], back[1]), distanceToSegment(place, next[0], next[1])) - radius;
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
