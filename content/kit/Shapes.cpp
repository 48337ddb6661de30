/*
 * Builds the outlines that drawing code fills or strokes, from circles and boxes to stars and
 * smooth curves through given points. The simple forms lean on fuller ones: an ellipse is a scaled
 * circle, a rect is a polygon, and regularPolygon and star only work out corners for
 * roundedPolygon. Angles are in degrees with y growing downwards, so -90 points straight up. The
 * outlines meant for filling end in close(), while segment, polyline, arc and smoothCurve stay
 * open.
 */
#include "kit/Geometry.h"

#include <algorithm>

namespace content {

namespace {

// One span of a Catmull-Rom spline.
void curveBetween(Path& path, Point before, Point from, Point to, Point after)
{
    // Each control point lies a sixth of its end's neighbour-to-neighbour chord away, so adjoining
    // spans share a tangent. With points at x = 0, 6, 12 and 18, the controls fall at 8 and 10.
    path.curveTo(from + (to - before) / 6, to - (after - from) / 6, to);
}

// Never past the middle, which is left for the next corner.
Point towards(Point corner, Point neighbour, double length)
{
    return between(corner, neighbour, std::min(0.5, length / distance(corner, neighbour)));
}

}

Path circle(double radius)
{
    return circle({}, radius);
}

Path circle(Point centre, double radius)
{
    return arc(centre, radius, -90, 270).close();
}

Path ellipse(Size size)
{
    return circle(0.5).scaled(size.width, size.height);
}

Path ellipse(Point centre, Size size)
{
    return ellipse(size).moved(centre);
}

Path rect(Size size)
{
    return rect(Rect::around({}, size));
}

Path rect(const Rect& box)
{
    return polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)});
}

Path roundedRect(Size size, double radius)
{
    return roundedRect(Rect::around({}, size), radius);
}

Path roundedRect(const Rect& box, double radius)
{
    // Half the shorter side is the limit, beyond which the corner arcs would overlap: a 100 by 20
    // box asked for 15 gets 10 and so has round ends.
    radius = std::min({radius, box.width / 2, box.height / 2});
    if (radius <= 0)
        return rect(box);
    Rect centres = box.grown(-radius);
    return arc(centres.at(0, 0), radius, 180, 270)
        .arcAround(centres.at(1, 0), radius, 270, 360)
        .arcAround(centres.at(1, 1), radius, 0, 90)
        .arcAround(centres.at(0, 1), radius, 90, 180)
        .close();
}

Path polygon(const std::vector<Point>& corners)
{
    return polyline(corners).close();
}

Path roundedPolygon(const std::vector<Point>& corners, double rounding)
{
    if (rounding <= 0)
        return polygon(corners);
    Path path;
    size_t count = corners.size();
    // Each corner is the control point of a curve between its two sides. Adding count before
    // taking 1 keeps the unsigned index from wrapping at the first corner.
    for (size_t index = 0; index < count; ++index) {
        Point corner = corners[index];
        path.lineTo(towards(corner, corners[(index + count - 1) % count], rounding));
        path.quadTo(corner, towards(corner, corners[(index + 1) % count], rounding));
    }
    return path.close();
}

Path regularPolygon(int sides, double radius, double rounding)
{
    std::vector<Point> corners;
    for (int index = 0; index < sides; ++index)
        corners.push_back(polar(radius, 360.0 * index / sides - 90));
    return roundedPolygon(corners, rounding);
}

Path star(double radius, int tips, double innerRatio, double rounding)
{
    std::vector<Point> corners;
    // Even corners are tips and odd ones notches: five tips give ten corners 36 degrees apart, at
    // -90, -54, -18 and so on.
    for (int index = 0; index < 2 * tips; ++index)
        corners.push_back(polar(index % 2 == 0 ? radius : radius * innerRatio, 180.0 * index / tips - 90));
    return roundedPolygon(corners, rounding);
}

Path heart(double width)
{
    return svgPath("M0-28C12-54 50-50 50-16C50 10 22 32 5 43Q0 46-5 43C-22 32-50 10-50-16C-50-50-12-54 0-28Z")
        .fitted({width, width});
}

Path wedge(Point centre, double radius, double fromDegrees, double toDegrees)
{
    return Path().moveTo(centre).arcAround(centre, radius, fromDegrees, toDegrees).close();
}

Path blob(const std::vector<Point>& points)
{
    // An empty list throws here. The indices below wrap round, so with four points the last span
    // uses points 2, 3, 0 and 1.
    Path path = Path().moveTo(points.at(0));
    size_t count = points.size();
    for (size_t index = 0; index < count; ++index)
        curveBetween(path, points[(index + count - 1) % count], points[index], points[(index + 1) % count],
            points[(index + 2) % count]);
    return path.close();
}

Path segment(Point from, Point to)
{
    return Path().moveTo(from).lineTo(to);
}

Path polyline(const std::vector<Point>& points)
{
    Path path;
    for (Point point : points)
        path.lineTo(point);
    return path;
}

Path arc(Point centre, double radius, double fromDegrees, double toDegrees)
{
    return Path().arcAround(centre, radius, fromDegrees, toDegrees);
}

Path smoothCurve(const std::vector<Point>& points)
{
    Path path = Path().moveTo(points.at(0));
    // Needs at least one point, which at(0) has just made sure of; with none the subtraction would
    // wrap.
    size_t last = points.size() - 1;
    // The ends have no outer neighbour and stand in for it themselves: three points give the spans
    // 0, 0, 1, 2 and 0, 1, 2, 2.
    for (size_t index = 0; index < last; ++index)
        curveBetween(path, points[index == 0 ? 0 : index - 1], points[index], points[index + 1],
            points[std::min(index + 2, last)]);
    return path;
}

}
