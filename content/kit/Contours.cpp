/*
 * Turns paths into straight-edged contours and turns such contours back into a few smooth curves.
 * `flatten` walks the verbs and cuts each cubic into as many steps as its bend needs. `fitCurves`
 * goes the other way: it splits a contour at its corners, resamples each run evenly and fits
 * cubics to it, halving the work wherever one cubic is not close enough. Both tolerances are in
 * the units of the path.
 */
#include "kit/Contours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace content {

namespace {

constexpr double flatteningError = 0.03;
constexpr double fittingError = 0.13;
// The cosine of the least turn that counts as a corner.
constexpr double cornerCosine = 0.85;
// Flattening hardly ever makes an edge this long, so it was straight before.
constexpr double straightLength = 32;
// A fit is checked only at the points, so they must not be further apart than this.
constexpr double sampleSpacing = 4;
constexpr int fittingRounds = 6;

using Cubic = std::array<Point, 4>;
using Points = std::span<const Point>;

double dot(Point first, Point second)
{
    return first.x * second.x + first.y * second.y;
}

Point unit(Point vector)
{
    // A zero vector comes back as it is instead of being divided by zero.
    double length = vector.length();
    return length > 0 ? vector / length : vector;
}

Point pointOn(const Cubic& curve, double t)
{
    double u = 1 - t;
    return curve[0] * (u * u * u) + curve[1] * (3 * u * u * t) + curve[2] * (3 * u * t * t) + curve[3] * (t * t * t);
}

Point velocityOn(const Cubic& curve, double t)
{
    double u = 1 - t;
    return (curve[1] - curve[0]) * (3 * u * u) + (curve[2] - curve[1]) * (6 * u * t)
        + (curve[3] - curve[2]) * (3 * t * t);
}

void append(std::vector<Point>& points, Point point)
{
    // Repeated points are dropped because an edge of no length has no direction, and `isCorner`
    // would take it for a corner.
    if (points.empty() || distance(points.back(), point) > 1e-6)
        points.push_back(point);
}

void appendCurve(std::vector<Point>& points, const Cubic& curve)
{
    double bend
        = std::max((curve[0] - curve[1] * 2 + curve[2]).length(), (curve[1] - curve[2] * 2 + curve[3]).length());
    // Cutting a cubic into n equal steps strays from it by at most 0.75 * bend / n². A bend of 12
    // gives the root of 300, about 17.3, hence 18 steps; a straight one gives 0 and is raised to
    // 1. The loop starts at 1 since the start point is already there.
    int steps = std::max(1, static_cast<int>(std::ceil(std::sqrt(0.75 * bend / flatteningError))));
    for (int step = 1; step <= steps; ++step)
        append(points, pointOn(curve, static_cast<double>(step) / steps));
}

// For each point, how far along the run it lies, from 0 to 1.
std::vector<double> chordFractions(Points points)
{
    std::vector<double> fractions{0};
    for (size_t index = 1; index < points.size(); ++index)
        fractions.push_back(fractions.back() + distance(points[index - 1], points[index]));
    // Above zero, because `fitRun` has already returned for a run whose points all coincide.
    double total = fractions.back();
    for (double& fraction : fractions)
        fraction /= total;
    return fractions;
}

// Least squares for the lengths of the two handles, whose directions are given.
Cubic bestCubic(Points points, const std::vector<double>& fractions, Point startHandle, Point endHandle)
{
    Point start = points.front();
    Point end = points.back();
    double startStart = 0, startEnd = 0, endEnd = 0, startRest = 0, endRest = 0;
    for (size_t index = 0; index < points.size(); ++index) {
        double t = fractions[index];
        Point first = startHandle * (3 * (1 - t) * (1 - t) * t);
        Point second = endHandle * (3 * (1 - t) * t * t);
        // What remains to be explained once both handles have no length. The sums form two linear
        // equations for the lengths that bring the curve closest to it.
        Point rest = points[index] - pointOn({start, start, end, end}, t);
        startStart += dot(first, first);
        startEnd += dot(first, second);
        endEnd += dot(second, second);
        startRest += dot(first, rest);
        endRest += dot(second, rest);
    }
    double determinant = startStart * endEnd - startEnd * startEnd;
    double startLength = (startRest * endEnd - endRest * startEnd) / determinant;
    double endLength = (endRest * startStart - startRest * startEnd) / determinant;
    double chord = distance(start, end);
    // Handles that are negative or longer than the chord make loops and cusps. A determinant of
    // zero gives infinity or NaN, which also fails this test, and both lengths then fall back to a
    // third of the chord.
    auto isSound = [chord](double length) { return length > 0 && length < chord; };
    if (!isSound(startLength) || !isSound(endLength))
        startLength = endLength = chord / 3;
    return {start, start + startHandle * startLength, end + endHandle * endLength, end};
}

// Schneider's method: fit one cubic, and where that fails split the run at the worst point.
void fitRun(Path& path, Points points, Point startHandle, Point endHandle)
{
    auto liesOnChord
        = [&](Point point) { return distanceToSegment(point, points.front(), points.back()) < flatteningError; };
    // Runs of two points always end here, so below there is at least one inner point and `worst`
    // has a neighbour on both sides.
    if (std::ranges::all_of(points, liesOnChord)) {
        path.lineTo(points.back());
        return;
    }

    std::vector<double> fractions = chordFractions(points);
    size_t worst = 1;
    for (int round = 0; round < fittingRounds; ++round) {
        Cubic curve = bestCubic(points, fractions, startHandle, endHandle);
        double worstError = 0;
        for (size_t index = 1; index + 1 < points.size(); ++index) {
            double& t = fractions[index];
            Point velocity = velocityOn(curve, t);
            // One Newton-like step slides `t` towards the spot on the curve nearest to the point;
            // the next round fits with these improved fractions. The small term avoids a division
            // by zero where the curve stands still.
            t = std::clamp(
                t + dot(points[index] - pointOn(curve, t), velocity) / (dot(velocity, velocity) + 1e-9), 0.0, 1.0);
            if (double error = distance(points[index], pointOn(curve, t)); error > worstError) {
                worstError = error;
                worst = index;
            }
        }
        if (worstError < fittingError) {
            path.curveTo(curve[1], curve[2], curve[3]);
            return;
        }
    }

    // Both halves share the worst point and its tangent, which is negated for the first because an
    // end handle points back into its run. This keeps the joint smooth. Each half has fewer points
    // than the whole, so the recursion ends.
    Point tangent = unit(unit(points[worst + 1] - points[worst]) + unit(points[worst] - points[worst - 1]));
    fitRun(path, points.first(worst + 1), startHandle, -tangent);
    fitRun(path, points.subspan(worst), tangent, endHandle);
}

void fitBetweenCorners(Path& path, Points corners)
{
    std::vector<Point> samples{corners.front()};
    for (size_t index = 1; index < corners.size(); ++index) {
        // An edge of 10 gets ceil(10 / 4) = 3 steps of about 3.33. `steps` is a double so that
        // `step / steps` is not an integer division.
        double steps = std::ceil(distance(corners[index - 1], corners[index]) / sampleSpacing);
        for (int step = 1; step <= steps; ++step)
            samples.push_back(between(corners[index - 1], corners[index], step / steps));
    }
    if (samples.size() > 1)
        fitRun(path, samples, unit(samples[1] - samples[0]), unit(samples[samples.size() - 2] - samples.back()));
}

bool isCorner(Point before, Point point, Point after)
{
    // The cosine is that of a turn of about 32 degrees: 30 degrees stays smooth, 45 makes a
    // corner. Both ends of a long edge count as corners, so that the edge becomes a run of its own
    // and stays a straight line.
    return dot(unit(point - before), unit(after - point)) < cornerCosine || distance(before, point) > straightLength
        || distance(point, after) > straightLength;
}

}

std::vector<Contour> flatten(const Path& path)
{
    std::vector<Contour> contours;
    const Point* next = path.points().data();
    for (Verb verb : path.verbs()) {
        if (verb == Verb::Move)
            contours.emplace_back();
        auto& [points, closed] = contours.back();
        if (verb == Verb::Cubic) {
            // A cubic starts where the previous verb ended. That point is read from the path,
            // since `append` may have left it out of the contour.
            appendCurve(points, {next[-1], next[0], next[1], next[2]});
            next += 3;
        } else if (verb == Verb::Close) {
            closed = true;
            if (points.size() > 1 && distance(points.front(), points.back()) < 1e-6)
                points.pop_back();
        } else {
            append(points, *next++);
        }
    }
    return contours;
}

Path fitCurves(const Contour& contour)
{
    std::vector<Point> points = contour.points;
    if (points.empty())
        return {};
    // Repeating the first point lets the closing edge be fitted too. The first point always ends a
    // run, even in the middle of a smooth curve.
    if (contour.closed)
        points.push_back(points.front());

    Path path = Path().moveTo(points.front());
    size_t start = 0;
    for (size_t index = 1; index < points.size(); ++index) {
        // The last point is tested first, as it has no successor to read. Neighbouring runs share
        // their corner: corners at 0, 5 and 9 give the runs 0 to 5 and 5 to 9.
        if (index + 1 == points.size() || isCorner(points[index - 1], points[index], points[index + 1])) {
            fitBetweenCorners(path, Points(points).subspan(start, index - start + 1));
            start = index;
        }
    }
    return contour.closed ? path.close() : path;
}

double distanceToSegment(Point point, Point from, Point to)
{
    Point along = to - from;
    // Clamping makes points beyond either end measure to that end. The tiny term lets `from` and
    // `to` coincide.
    double fraction = std::clamp(dot(point - from, along) / (dot(along, along) + 1e-12), 0.0, 1.0);
    return distance(point, from + along * fraction);
}

}
