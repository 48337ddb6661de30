/*
 * Does the arithmetic behind boxes, affine transforms and vector paths. A path is two lists, verbs
 * and points, that must stay in step: a building method adds a verb together with the points it
 * takes, and `bounds` walks the points by the verbs. Quadratic curves and arcs become cubics as
 * they are added, so no other curve has to be handled later. Moving, scaling, turning and fitting
 * a path go through `transformed`, which maps the points of a copy and leaves the verbs alone.
 */
#include "kit/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace content {

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

// The range that a path covers along one axis.
struct Extent {
    // The ends start the wrong way round, so that the first value included sets both.
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();

    void include(double value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }

    // Widens the range by one coordinate of a cubic. `start` must be in the range already; in
    // `bounds` it is, as the last point of the verb before.
    void includeCurve(double start, double first, double second, double end)
    {
        include(end);
        // A cubic stays within the span of its four points, so with both controls inside there is
        // nothing to solve.
        if (std::min(first, second) >= low && std::max(first, second) <= high)
            return;
        auto includeAt = [&](double t) {
            double u = 1 - t;
            if (t > 0 && t < 1)
                include(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
        };
        // The curve turns back where its derivative, a t² + b t + c, is zero.
        double a = end - start + 3 * (first - second);
        // For 0, 40, 40, 0 this gives a = 0, b = -80 and c = 40, so the curve turns at t = 0.5 and
        // reaches 30, not the 40 of its controls.
        double b = 2 * (start - 2 * first + second);
        double c = first - start;
        // Without a t² term there is one turn at most, and the formula below would divide by
        // nearly zero.
        if (std::abs(a) < 1e-9) {
            if (b != 0)
                includeAt(-c / b);
        } else if (double discriminant = b * b - 4 * a * c; discriminant >= 0) {
            includeAt((-b + std::sqrt(discriminant)) / (2 * a));
            includeAt((-b - std::sqrt(discriminant)) / (2 * a));
        }
    }
};

}

double Point::length() const
{
    return std::sqrt(x * x + y * y);
}

double Point::angle() const
{
    return std::atan2(y, x) / radiansPerDegree;
}

double distance(Point from, Point to)
{
    return (to - from).length();
}

Point polar(double radius, double degrees)
{
    return {radius * std::cos(degrees * radiansPerDegree), radius * std::sin(degrees * radiansPerDegree)};
}

bool Rect::contains(Point point) const
{
    return point.x >= left() && point.x <= right() && point.y >= top() && point.y <= bottom();
}

bool Rect::contains(const Rect& other) const
{
    return contains(other.at(0, 0)) && contains(other.at(1, 1));
}

bool Rect::intersects(const Rect& other) const
{
    // Boxes that merely share an edge do not intersect.
    return left() < other.right() && other.left() < right() && top() < other.bottom() && other.top() < bottom();
}

Rect Rect::united(const Rect& other) const
{
    // A box counts as empty only if both sides are, so a flat line still widens the result.
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    Point corner{std::min(x, other.x), std::min(y, other.y)};
    return {
        corner.x, corner.y, std::max(right(), other.right()) - corner.x, std::max(bottom(), other.bottom()) - corner.y};
}

Rect Rect::intersected(const Rect& other) const
{
    if (!intersects(other))
        return {};
    Point corner{std::max(x, other.x), std::max(y, other.y)};
    return {
        corner.x, corner.y, std::min(right(), other.right()) - corner.x, std::min(bottom(), other.bottom()) - corner.y};
}

Transform Transform::move(Point by)
{
    return {.tx = by.x, .ty = by.y};
}

Transform Transform::scale(double x, double y)
{
    return {.a = x, .d = y};
}

Transform Transform::turn(double degrees)
{
    Point unit = polar(1, degrees);
    // At 90 degrees (1, 0) goes to (0, 1), which is clockwise because y points down.
    return {.a = unit.x, .b = unit.y, .c = -unit.y, .d = unit.x};
}

Transform Transform::fit(const Rect& source, const Rect& box)
{
    // The tighter side decides: 200 by 100 into 100 by 100 gives 0.5. An empty source keeps its
    // size instead of dividing by zero.
    double factor = source.isEmpty() ? 1 : std::min(box.width / source.width, box.height / source.height);
    return move(-source.centre()).then(scale(factor, factor)).then(move(box.centre()));
}

Transform Transform::then(const Transform& next) const
{
    // Order matters: a move by 10 and then a doubling shifts the origin by 20, the other way round
    // by 10.
    Point origin = next.apply(Point{tx, ty});
    return {next.a * a + next.c * b, next.b * a + next.d * b, next.a * c + next.c * d, next.b * c + next.d * d,
        origin.x, origin.y};
}

Point Transform::apply(Point point) const
{
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Transform::apply(const Rect& box) const
{
    // Absolute values add up what both old sides contribute to each new one; a quarter turn makes
    // 40 by 20 into 20 by 40.
    return Rect::around(apply(box.centre()),
        {std::abs(a) * box.width + std::abs(c) * box.height, std::abs(b) * box.width + std::abs(d) * box.height});
}

double Transform::magnification() const
{
    // The determinant is the growth in area, so its root is that in length: scaling by 2 and 8
    // gives 4. Mirroring makes it negative, hence the inner `abs`.
    return std::sqrt(std::abs(a * d - b * c));
}

Path& Path::moveTo(Point point)
{
    m_verbs.push_back(Verb::Move);
    m_points.push_back(point);
    return *this;
}

Path& Path::lineTo(Point point)
{
    if (isEmpty())
        return moveTo(point);
    m_verbs.push_back(Verb::Line);
    m_points.push_back(point);
    return *this;
}

Path& Path::quadTo(Point control, Point end)
{
    Point start = isEmpty() ? control : m_points.back();
    // The same curve as a cubic has each control two thirds of the way from its end to the
    // quadratic one.
    return curveTo(between(start, control, 2.0 / 3), between(end, control, 2.0 / 3), end);
}

Path& Path::curveTo(Point firstControl, Point secondControl, Point end)
{
    if (isEmpty())
        moveTo(firstControl);
    m_verbs.push_back(Verb::Cubic);
    m_points.insert(m_points.end(), {firstControl, secondControl, end});
    return *this;
}

Path& Path::arcAround(Point centre, double radius, double fromDegrees, double toDegrees)
{
    Point start = centre + polar(radius, fromDegrees);
    if (isEmpty() || distance(m_points.back(), start) > 1e-9)
        lineTo(start);

    // One cubic follows a circle closely only up to about a quarter. The small subtraction keeps a
    // rounding error above 180 degrees from adding a third piece, and at least one piece keeps the
    // step from dividing by zero.
    int quarters = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90 - 1e-6)));
    double step = (toDegrees - fromDegrees) / quarters;
    // The usual handle length for a circular arc, about 55.2 for a quarter at radius 100. It turns
    // negative with the step, so arcs can run counterclockwise too.
    double handle = radius * 4 / 3 * std::tan(step * radiansPerDegree / 4);
    for (int index = 0; index < quarters; ++index) {
        double from = fromDegrees + index * step;
        Point end = centre + polar(radius, from + step);
        curveTo(m_points.back() + polar(handle, from + 90), end - polar(handle, from + step + 90), end);
    }
    return *this;
}

Path& Path::close()
{
    // An empty path stays empty, so a path never begins with Close.
    if (!isEmpty())
        m_verbs.push_back(Verb::Close);
    return *this;
}

Path& Path::add(const Path& other)
{
    // The fill rule of `other` is not taken over.
    m_verbs.insert(m_verbs.end(), other.m_verbs.begin(), other.m_verbs.end());
    m_points.insert(m_points.end(), other.m_points.begin(), other.m_points.end());
    return *this;
}

Path& Path::setFillRule(FillRule rule)
{
    m_fillRule = rule;
    return *this;
}

Rect Path::bounds() const
{
    if (isEmpty())
        return {};
    Extent across;
    Extent down;
    // The first point not yet used, so `next[-1]` is where a cubic starts.
    const Point* next = m_points.data();
    for (Verb verb : m_verbs) {
        if (verb == Verb::Cubic) {
            across.includeCurve(next[-1].x, next[0].x, next[1].x, next[2].x);
            down.includeCurve(next[-1].y, next[0].y, next[1].y, next[2].y);
            next += 3;
        } else if (verb != Verb::Close) {
            across.include(next->x);
            down.include(next->y);
            ++next;
        }
    }
    return {across.low, down.low, across.high - across.low, down.high - down.low};
}

Path Path::transformed(const Transform& transform) const
{
    Path result = *this;
    for (Point& point : result.m_points)
        point = transform.apply(point);
    return result;
}

Path Path::moved(Point by) const
{
    return transformed(Transform::move(by));
}

Path Path::scaled(double factor) const
{
    return scaled(factor, factor);
}

Path Path::scaled(double x, double y) const
{
    return transformed(Transform::scale(x, y));
}

Path Path::turned(double degrees) const
{
    return transformed(Transform::turn(degrees));
}

Path Path::fitted(Size box) const
{
    return transformed(Transform::fit(bounds(), Rect::around({}, box)));
}

}
