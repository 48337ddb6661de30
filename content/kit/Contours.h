#pragma once

#include "kit/Geometry.h"

#include <vector>

// Between curves and the straight-edged form in which they are cut and measured.

namespace content {

struct Contour {
    // A closed contour does not repeat its first point.
    std::vector<Point> points;
    bool closed = false;
};

std::vector<Contour> flatten(const Path&);
// Few smooth curves that follow the points closely and keep their corners.
Path fitCurves(const Contour&);

double distanceToSegment(Point, Point from, Point to);

}
