/*
 * Places a given number of dots on a closed outline and fits a curve from each dot to the next.
 * The outline becomes a ring of evenly spaced samples, and from then on a dot is an index into
 * that ring. The dots start at landmarks, then slide one at a time between their neighbours to
 * where straight lines fit better. Last, the ring is turned so that the topmost dot leads.
 */
#include "games/trace/outlines/DottedOutline.h"

#include "kit/Contours.h"
#include "kit/PathOperations.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <stdexcept>

namespace content {

namespace {

constexpr int sampleCount = 480;
constexpr double leastSpacing = 2 * dotReach + 8;
constexpr int settlingRounds = 6;
// How much a long line counts as a fault in itself, which spreads the dots where the outline has no corners.
constexpr double costOfLength = 0.035;

// Evenly spaced points of a closed outline. Indices run on round and round.
class Samples {
public:
    explicit Samples(const Path& outline)
        : m_points(evenlySpaced(outline, sampleCount))
    {
    }

    Point at(int index) const { return m_points[index % sampleCount]; }

    int nearestTo(Point place) const
    {
        const auto nearest
            = std::ranges::min_element(m_points, {}, [&](Point point) { return distance(point, place); });
        return static_cast<int>(nearest - m_points.begin());
    }

    // Clockwise, with both ends.
    std::vector<Point> between(int from, int to) const
    {
        std::vector<Point> points;
        // The index may run past the ring's end, where at() wraps it: from 470 to 10 it climbs to
        // 490, which gives 21 points.
        for (int index = from; index <= from + stepsBetween(from, to); ++index)
            points.push_back(at(index));
        return points;
    }

    // How badly one straight line stands for that stretch.
    double costOfLine(int from, int to) const
    {
        const double forLength = std::pow(costOfLength * distance(at(from), at(to)), 2);
        double cost = 0;
        for (const auto point : between(from, to))
            cost += std::pow(distanceToSegment(point, at(from), at(to)), 2) + forLength;
        return cost;
    }

    static int stepsBetween(int from, int to)
    {
        return (to % sampleCount - from % sampleCount + sampleCount) % sampleCount;
    }

private:
    std::vector<Point> m_points;
};

// Slides the first dot to the best place between its neighbours.
void settleFirst(std::vector<int>& dots, const Samples& samples)
{
    // The dots form a ring, so the last is the first one's neighbour. With only two dots both
    // neighbours are the same one, the loop below has no steps and nothing moves.
    const int before = dots.back();
    const int after = dots[1];
    const auto costAt = [&](int index) { return samples.costOfLine(before, index) + samples.costOfLine(index, after); };
    const auto isCrowded = [&](int index) {
        // Looks at every other dot, as the outline may bend back close to one that is far along
        // it.
        return std::any_of(dots.begin() + 1, dots.end(),
            [&](int other) { return distance(samples.at(index), samples.at(other)) < leastSpacing; });
    };
    double best = costAt(dots.front());
    for (int index = before + 1; index < before + Samples::stepsBetween(before, after); ++index) {
        if (const double cost = costAt(index); cost < best && !isCrowded(index)) {
            best = cost;
            dots.front() = index % sampleCount;
        }
    }
}

}

DottedOutline dotted(const Path& outline, int count)
{
    const Samples samples(outline);
    std::vector<int> dots;
    for (const auto place : landmarks(outline, count, leastSpacing))
        dots.push_back(samples.nearestTo(place));
    if (std::ssize(dots) < count)
        throw std::runtime_error(fmt::format("the outline has no room for {} dots", count));

    // Each turn settles the front dot and sends it to the back, so every dot gets six goes, each
    // against its neighbours' latest places.
    for (int turn = 0; turn < settlingRounds * count; ++turn) {
        settleFirst(dots, samples);
        std::rotate(dots.begin(), dots.begin() + 1, dots.end());
    }
    std::rotate(
        dots.begin(), std::ranges::min_element(dots, {}, [&](int index) { return samples.at(index).y; }), dots.end());

    DottedOutline result;
    for (int index = 0; index < count; ++index) {
        result.dots.push_back(samples.at(dots[index]));
        result.curves.push_back(fitCurves({.points = samples.between(dots[index], dots[(index + 1) % count])}));
    }
    return result;
}

}
