/*
 * Treats a path either as an area or as a way to travel. Area operations convert it to Polygons,
 * work there and convert any resulting shape back. The others measure its first contour as a
 * Route, a chain of straight edges with running distances, and look up places by fraction of the
 * length. Dashes and landmarks are built on those lookups.
 */
#include "kit/PathOperations.h"

#include "kit/Contours.h"
#include "kit/Polygons.h"

#include <algorithm>
#include <stdexcept>

namespace content {

namespace {

// The first contour of a path, measured.
class Route {
public:
    explicit Route(const Path& path)
    {
        if (path.isEmpty())
            throw std::runtime_error("an empty path cannot be followed");
        Contour contour = flatten(path).front();
        m_closed = contour.closed;
        m_points = std::move(contour.points);
        // Repeating the first point makes the closing edge count towards the length, and gives a
        // lone point one edge of length zero, so the lookups have an edge to work with.
        if (m_closed || m_points.size() == 1)
            m_points.push_back(m_points.front());
        // Each distance is the length from the start to the point of the same index: 0, 10, 20,
        // 30, 40 for a closed square of side 10.
        for (size_t index = 1; index < m_points.size(); ++index)
            m_distances.push_back(m_distances.back() + distance(m_points[index - 1], m_points[index]));
    }

    bool isClosed() const { return m_closed; }
    double length() const { return m_distances.back(); }

    Point pointAt(double fraction) const
    {
        size_t end = edgeEnd(fraction);
        double edge = m_distances[end] - m_distances[end - 1];
        double along = std::clamp(fraction, 0.0, 1.0) * length() - m_distances[end - 1];
        // On that square, fraction 0.3125 is 12.5 along, a quarter of the way down the second
        // edge. An edge of length zero gives its start instead of a division by zero.
        return between(m_points[end - 1], m_points[end], edge > 0 ? along / edge : 0);
    }

    double headingAt(double fraction) const
    {
        size_t end = edgeEnd(fraction);
        return (m_points[end] - m_points[end - 1]).angle();
    }

    Path stretch(double from, double to) const
    {
        Contour part{{pointAt(from)}};
        // Adds the corners between the two ends: from 5 to 25 along the square, those at 10 and
        // 20.
        for (size_t index = edgeEnd(from); index < edgeEnd(to); ++index)
            part.points.push_back(m_points[index]);
        part.points.push_back(pointAt(to));
        return fitCurves(part);
    }

private:
    size_t edgeEnd(double fraction) const
    {
        // Leaving the first and last distance out of the search keeps the result a valid edge end,
        // even for fractions outside 0 to 1. Exactly on an inner corner it picks the edge that
        // follows, so the heading there is the new one.
        auto end = std::upper_bound(m_distances.begin() + 1, m_distances.end() - 1, fraction * length());
        return static_cast<size_t>(end - m_distances.begin());
    }

    bool m_closed = false;
    std::vector<Point> m_points;
    std::vector<double> m_distances{0};
};

}

Path unite(const Path& first, const Path& second)
{
    return Polygons(first).united(Polygons(second)).toPath();
}

Path intersect(const Path& first, const Path& second)
{
    return Polygons(first).intersected(Polygons(second)).toPath();
}

Path subtract(const Path& from, const Path& hole)
{
    return Polygons(from).without(Polygons(hole)).toPath();
}

Path grow(const Path& path, double margin)
{
    return Polygons(path).grown(margin).toPath();
}

Path soften(const Path& path, double radius)
{
    // The first step closes narrow gaps, the second wears away narrow parts, and the third
    // restores the size: with radius 3 the margins are 3, -6 and 3, which add up to nothing.
    return Polygons(path).grown(radius).grown(-2 * radius).grown(radius).toPath();
}

Path withoutHoles(const Path& path)
{
    return Polygons(path).withoutHoles().toPath();
}

Path thicken(const Path& path, double width)
{
    return Polygons(Layer{path, {}, width}).toPath();
}

std::vector<Path> islands(const Path& path)
{
    std::vector<Path> parts;
    for (const Polygons& island : Polygons(path).islands())
        parts.push_back(island.toPath());
    return parts;
}

double area(const Path& path)
{
    return Polygons(path).area();
}

bool contains(const Path& path, Point point)
{
    return Polygons(path).contains(point);
}

InnerPoint innerPoint(const Path& path)
{
    return Polygons(path).innerPoint();
}

double length(const Path& path)
{
    return Route(path).length();
}

Point pointAlong(const Path& path, double fraction)
{
    return Route(path).pointAt(fraction);
}

double headingAlong(const Path& path, double fraction)
{
    return Route(path).headingAt(fraction);
}

std::vector<Point> evenlySpaced(const Path& path, int count)
{
    Route route(path);
    // Four points lie at 0, 1/4, 1/2 and 3/4 of a closed path, but at 0, 1/3, 2/3 and 1 of an open
    // one. The minimum of 1 avoids dividing by zero for a single point, and the double keeps the
    // division below from truncating.
    double steps = std::max(1, route.isClosed() ? count : count - 1);
    std::vector<Point> points;
    for (int index = 0; index < count; ++index)
        points.push_back(route.pointAt(index / steps));
    return points;
}

Path stretch(const Path& path, double from, double to)
{
    return Route(path).stretch(from, to);
}

Path dashed(const Path& path, double dash, double gap)
{
    // The pattern is stretched a little, so that it comes out even at the end.
    Route route(path);
    // An open path is measured with one extra gap, so that it ends on a dash. For length 100, dash
    // 10 and gap 5, 105 / 15 gives 7 dashes with a period of 0.15 and 0.1 inked; the last runs
    // from 0.9 to 1.
    double total = route.length() + (route.isClosed() ? 0 : gap);
    int count = std::max(1, static_cast<int>(total / (dash + gap) + 0.5));
    double period = total / count / route.length();
    // The least dash of 0.1 leaves something to draw when `dash` is 0.
    double inked = period * std::max(dash, 0.1) / (dash + gap);
    Path dashes;
    for (int index = 0; index < count; ++index)
        dashes.add(route.stretch(index * period, index * period + inked));
    return dashes;
}

std::vector<Point> landmarks(const Path& path, int count, double spacing)
{
    constexpr int sampleCount = 720;
    std::vector<Point> samples = evenlySpaced(path, sampleCount);
    Point middle = path.bounds().centre();
    auto outermost = std::ranges::max_element(samples, {}, [middle](Point point) { return distance(point, middle); });
    // The sample furthest from the middle becomes index 0 and the first point chosen.
    std::rotate(samples.begin(), outermost, samples.end());

    // Each round adds the sample that lies furthest from the polygon so far.
    std::vector<size_t> chosen{0};
    auto hasRoom = [&](Point point) {
        return std::ranges::all_of(chosen, [&](size_t index) { return distance(samples[index], point) >= spacing; });
    };
    while (std::ssize(chosen) < count) {
        size_t best = 0;
        double bestGain = 0;
        for (size_t index = 1; index < samples.size(); ++index) {
            // `chosen` stays sorted and starts with 0, so a neighbour before always exists, and
            // past the last one the polygon wraps round to 0. With 0, 200 and 500 chosen, sample
            // 300 lies between 200 and 500, and 600 between 500 and 0.
            auto next = std::ranges::upper_bound(chosen, index);
            Point before = samples[*(next - 1)];
            Point after = samples[next == chosen.end() ? 0 : *next];
            // The second term shares out the points that a plain shape has no corners for.
            double gain = distanceToSegment(samples[index], before, after)
                + 0.02 * std::min(distance(samples[index], before), distance(samples[index], after));
            if (gain > bestGain && hasRoom(samples[index])) {
                best = index;
                bestGain = gain;
            }
        }
        // Index 0 is never a candidate, so it means that no sample had both a gain and enough
        // room.
        if (best == 0)
            break;
        chosen.insert(std::ranges::upper_bound(chosen, best), best);
    }

    std::vector<Point> points;
    for (size_t index : chosen)
        points.push_back(samples[index]);
    // Starts the list at the point with the smallest y without changing the order round the path.
    std::rotate(points.begin(), std::ranges::min_element(points, {}, &Point::y), points.end());
    return points;
}

}
