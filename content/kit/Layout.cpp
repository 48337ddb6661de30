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
    int const rows = (count + columns - 1) / columns;
    std::vector<Point> places;
    for (int index = 0; index < count; ++index) {
        int const line = index / columns;
        int const inLine = std::min(columns, count - line * columns);
        double const across = index % columns - (inLine - 1) / 2.0;
        double const down = line - (rows - 1) / 2.0;
        places.push_back(centre + Point{across * step.width, down * step.height});
    }
    return places;
}

std::vector<Point> ring(int count, Point centre, Size radii)
{
    std::vector<Point> places;
    for (int index = 0; index < count; ++index) {
        auto const way = polar(1, 360.0 * index / count - 90);
        places.push_back(centre + Point{way.x * radii.width, way.y * radii.height});
    }
    return places;
}

}
