#pragma once

#include "kit/Geometry.h"

#include <vector>

// Results are true to about a sixth of a stage unit, so bring a path to the size it is shown at first.

namespace content {

// A path as the area that it fills.

Path unite(const Path&, const Path&);
Path intersect(const Path&, const Path&);
Path subtract(const Path& from, const Path& hole);
// With round corners; a negative margin shrinks.
Path grow(const Path&, double margin);
// Rounds off corners, inner and outer, and with them drops spikes and gaps narrower than twice the radius.
Path soften(const Path&, double radius);
Path withoutHoles(const Path&);
// The area that a line of this width along the path covers.
Path thicken(const Path&, double width);
// The separate parts, each with its holes, largest first.
std::vector<Path> islands(const Path&);

double area(const Path&);
bool contains(const Path&, Point);

// The centre of the largest circle that fits inside an area: the place for a number, a hint or a touch.
struct InnerPoint {
    Point point;
    // The radius of that circle.
    double clearance = 0;
};
InnerPoint innerPoint(const Path&);

// A path as a way to travel. Only its first contour counts.

double length(const Path&);
// `fraction` of the length, from 0 to 1.
Point pointAlong(const Path&, double fraction);
// The heading there, in degrees.
double headingAlong(const Path&, double fraction);
// From the start; on an open path the last point is its end, on a closed one it is a step short of the start.
std::vector<Point> evenlySpaced(const Path&, int count);
// The stretch between two fractions of the length.
Path stretch(const Path&, double from, double to);
// Dashes for `line` to draw; very short ones come out as dots.
Path dashed(const Path&, double dash, double gap);
// The `count` points of a closed path whose polygon looks most like it, in order, for dot-to-dot. No two are nearer
// than `spacing`, so there may be fewer.
std::vector<Point> landmarks(const Path&, int count, double spacing);

}
