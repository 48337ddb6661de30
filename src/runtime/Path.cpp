/*
 * Records outlines as a list of verbs beside a list of points and grows their bounding box along
 * the way. The ready-made shapes are built through the same moveTo(), lineTo() and curveTo() as a
 * caller's own, so they get their box the same way. The hit tests ask that box first, and replay
 * the path into a Cairo context just for a point that lies within it.
 */
#include "runtime/Path.h"

#include "runtime/Owned.h"
#include "runtime/render/CairoPath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plinkwood {

namespace {

// How far along the tangent the control points of a quarter circle of radius 1 lie.
constexpr double quarterCircleHandle = 0.5522847498;

// A context that holds the path and draws nowhere, for Cairo's point tests.
Owned<cairo_t, cairo_destroy> contextHolding(const Path& path)
{
    // The context holds its own reference to the surface, which may therefore be let go here.
    // Cairo's point tests ignore the surface's size, so 0 by 0 will do.
    const Owned<cairo_surface_t, cairo_surface_destroy> nowhere(cairo_image_surface_create(CAIRO_FORMAT_A8, 0, 0));
    Owned<cairo_t, cairo_destroy> context(cairo_create(nowhere.get()));
    addPath(context.get(), path);
    return context;
}

// Where one coordinate of a cubic curve turns round. What is not between 0 and 1 is no such place.
std::array<double, 2> turningPoints(double start, double firstControl, double secondControl, double end)
{
    // The roots of a*t*t + b*t + c, a third of the derivative, are the turns. Coordinates 0, 1, 1,
    // 0 give a = 0, b = -2 and c = 1: one turn, at 0.5.
    double a = end - start + 3 * (firstControl - secondControl);
    double b = 2 * (start - 2 * firstControl + secondControl);
    double c = firstControl - start;
    if (std::abs(a) < 1e-9)
        return {b == 0 ? -1 : -c / b, -1};
    // Without a real root this is NaN, which fails the range test in curveTo().
    double root = std::sqrt(b * b - 4 * a * c);
    return {(-b + root) / (2 * a), (-b - root) / (2 * a)};
}

}

Path Path::rectangle(const Rect& rect)
{
    Path path;
    path.moveTo(rect.topLeft());
    path.lineTo({rect.right(), rect.y});
    path.lineTo({rect.right(), rect.bottom()});
    path.lineTo({rect.x, rect.bottom()});
    path.close();
    return path;
}

Path Path::roundedRectangle(const Rect& rect, double radius)
{
    // Beyond half the shorter side, neighbouring corners would overlap.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    Path path;
    path.moveTo({rect.x + radius, rect.y});
    auto turnCorner = [&](Point corner, Point heading) {
        // A quarter turn, from (1, 0) to (0, 1). With radius 10 and the corner at (100, 0), the
        // line stops at (90, 0) and the curve ends at (100, 10).
        Point newHeading{-heading.y, heading.x};
        double handle = radius * (1 - quarterCircleHandle);
        path.lineTo(corner - heading * radius);
        path.curveTo(corner - heading * handle, corner + newHeading * handle, corner + newHeading * radius);
    };
    turnCorner({rect.right(), rect.y}, {1, 0});
    turnCorner({rect.right(), rect.bottom()}, {0, 1});
    turnCorner({rect.x, rect.bottom()}, {-1, 0});
    turnCorner(rect.topLeft(), {0, -1});
    path.close();
    return path;
}

Path Path::circle(Point centre, double radius)
{
    return roundedRectangle(Rect{centre.x, centre.y, 0, 0}.inflated(radius), radius);
}

void Path::moveTo(Point point)
{
    m_outlineStart = point;
    m_verbs.push_back(Verb::Move);
    m_points.push_back(point);
}

void Path::lineTo(Point end)
{
    // pen() has to run before the verb is added: on an empty path it first adds a Move.
    include(pen());
    include(end);
    m_verbs.push_back(Verb::Line);
    m_points.push_back(end);
}

void Path::curveTo(Point firstControl, Point secondControl, Point end)
{
    Point start = pen();
    include(start);
    // The control points stay out of the box, since the curve may not reach them. Its extremes are
    // its ends and its turns, which the loop adds.
    include(end);
    for (auto axis : {&Point::x, &Point::y}) {
        for (double t : turningPoints(start.*axis, firstControl.*axis, secondControl.*axis, end.*axis)) {
            double u = 1 - t;
            if (t > 0 && t < 1)
                include(start * (u * u * u) + (firstControl * u + secondControl * t) * (3 * u * t) + end * (t * t * t));
        }
    }
    m_verbs.push_back(Verb::Cubic);
    m_points.insert(m_points.end(), {firstControl, secondControl, end});
}

void Path::close()
{
    m_verbs.push_back(Verb::Close);
}

bool Path::contains(Point point) const
{
    return m_bounds && m_bounds->contains(point) && cairo_in_fill(contextHolding(*this).get(), point.x, point.y);
}

bool Path::touches(Point point, double lineWidth) const
{
    if (!m_bounds || !m_bounds->inflated(lineWidth / 2).contains(point))
        return false;
    auto context = contextHolding(*this);
    cairo_set_line_width(context.get(), lineWidth);
    // Round caps and joins reach no further than half the width from the path, so the box test
    // above cannot turn away a hit. A mitred corner could stick out of that box.
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    return cairo_in_stroke(context.get(), point.x, point.y);
}

Point Path::pen()
{
    if (m_points.empty())
        moveTo({});
    return m_verbs.back() == Verb::Close ? m_outlineStart : m_points.back();
}

void Path::include(Point point)
{
    // The first point starts a box of no size, so that the origin is not drawn in.
    Rect box = m_bounds.value_or(Rect{point.x, point.y, 0, 0});
    double left = std::min(box.x, point.x);
    double top = std::min(box.y, point.y);
    m_bounds = Rect{left, top, std::max(box.right(), point.x) - left, std::max(box.bottom(), point.y) - top};
}

}
