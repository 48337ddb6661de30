#include "kit/Layout.h"

#include <algorithm>

namespace content {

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
