/*
 * Turns curved paths into rings of whole-number points, lets Clipper combine, grow and split them,
 * and fits curves to the rings again on the way out. Shapes that come in and results of operations
 * both pass through the constructor that takes rings, which drops slivers. Inside m_rings
 * coordinates are in steps, and toSteps and toUnits are the crossing between steps and the kit's
 * units. Outer rings and holes have areas of opposite sign, which area, withoutHoles and the
 * non-zero rule in combined depend on.
 */
#include "kit/Polygons.h"

#include "kit/Contours.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <queue>

namespace content {

namespace {

using namespace ClipperLib;

// Clipper counts in whole numbers.
constexpr double stepsPerUnit = 1024;
constexpr double arcError = 0.03 * stepsPerUnit;
// Rings that are on average thinner than this are left over from edges that almost coincide.
constexpr double sliverWidth = 0.05 * stepsPerUnit;
constexpr double innerPointPrecision = 0.5;

IntPoint toSteps(Point point)
{
    return {std::llround(point.x * stepsPerUnit), std::llround(point.y * stepsPerUnit)};
}

Point toUnits(IntPoint point)
{
    return Point{point.X, point.Y} / stepsPerUnit;
}

ClipperLib::Path toRing(const Contour& contour)
{
    ClipperLib::Path ring;
    for (Point point : contour.points)
        ring.push_back(toSteps(point));
    return ring;
}

Paths filledRings(const Path& path)
{
    Paths rings;
    for (const Contour& contour : flatten(path))
        rings.push_back(toRing(contour));
    // The path's own fill rule is used up here: the rings that come out no longer overlap, so
    // later operations can treat all input as non-zero.
    SimplifyPolygons(rings, path.fillRule() == FillRule::EvenOdd ? pftEvenOdd : pftNonZero);
    return rings;
}

Paths lineRings(const Path& path, double width)
{
    ClipperOffset offset(2, arcError);
    for (const Contour& contour : flatten(path))
        offset.AddPath(toRing(contour), jtRound, contour.closed ? etClosedLine : etOpenRound);
    Paths rings;
    offset.Execute(rings, width / 2 * stepsPerUnit);
    return rings;
}

bool isSliver(const ClipperLib::Path& ring)
{
    double perimeter = 0;
    for (size_t index = 0; index < ring.size(); ++index)
        perimeter += distance(toUnits(ring[index]), toUnits(ring[(index + 1) % ring.size()])) * stepsPerUnit;
    // A long thin ring has an area of about length times width and a perimeter of about twice its
    // length, so twice the area over the perimeter is its width. A ring of 100 by 0.04 units gives
    // about 0.04 and is dropped. An empty ring passes the test as 0 <= 0, which keeps it out of
    // m_rings, where depthAt takes the last corner of each ring.
    return 2 * std::abs(Area(ring)) <= perimeter * sliverWidth;
}

}

Polygons::Polygons(Paths rings)
    : m_rings(std::move(rings))
{
    std::erase_if(m_rings, isSliver);
}

Polygons::Polygons(const Path& filled)
    : Polygons(filledRings(filled))
{
}

Polygons::Polygons(const Layer& layer)
    : Polygons(layer.lineWidth > 0 ? lineRings(layer.path, layer.lineWidth) : filledRings(layer.path))
{
}

Polygons Polygons::combined(const Polygons& other, ClipType operation) const
{
    Clipper clipper;
    clipper.AddPaths(m_rings, ptSubject, true);
    clipper.AddPaths(other.m_rings, ptClip, true);
    Paths rings;
    clipper.Execute(operation, rings, pftNonZero, pftNonZero);
    return Polygons(std::move(rings));
}

Polygons Polygons::united(const Polygons& other) const
{
    return combined(other, ctUnion);
}

Polygons Polygons::intersected(const Polygons& other) const
{
    return combined(other, ctIntersection);
}

Polygons Polygons::without(const Polygons& other) const
{
    return combined(other, ctDifference);
}

Polygons Polygons::grown(double margin) const
{
    ClipperOffset offset(2, arcError);
    offset.AddPaths(m_rings, jtRound, etClosedPolygon);
    Paths rings;
    offset.Execute(rings, margin * stepsPerUnit);
    // Rounded joins leave many corners close together; thinning them out keeps repeated operations
    // from piling up points.
    CleanPolygons(rings, arcError / 3);
    return Polygons(std::move(rings));
}

Polygons Polygons::withoutHoles() const
{
    Paths outer;
    std::ranges::copy_if(m_rings, std::back_inserter(outer), Orientation);
    // An island that lay in a dropped hole now overlaps the ring around it, and the union with
    // nothing merges the two.
    return Polygons(std::move(outer)).united({});
}

std::vector<Polygons> Polygons::islands() const
{
    Clipper clipper;
    clipper.AddPaths(m_rings, ptSubject, true);
    PolyTree tree;
    clipper.Execute(ctUnion, tree, pftNonZero, pftNonZero);

    std::vector<Polygons> found;
    // The walk visits the whole tree, so an island inside another's hole is found as a piece of
    // its own.
    for (const PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        // A sliver is skipped along with its holes; left to the constructor, only its outline
        // would go and the holes would remain as a negative area.
        if (node->IsHole() || isSliver(node->Contour))
            continue;
        Paths rings{node->Contour};
        for (const PolyNode* hole : node->Childs)
            rings.push_back(hole->Contour);
        found.push_back(Polygons(std::move(rings)));
    }
    std::ranges::stable_sort(found, std::greater{}, &Polygons::area);
    return found;
}

double Polygons::area() const
{
    double total = 0;
    // Holes count as negative: a 10 by 10 square with a 4 by 4 hole adds up to 84.
    for (const auto& ring : m_rings)
        total += Area(ring);
    return total / (stepsPerUnit * stepsPerUnit);
}

bool Polygons::contains(Point point) const
{
    // A point on the edge gives -1 and so counts as surrounded. Parity settles the holes: inside a
    // hole two rings surround the point, on an island within it three.
    auto surrounds = [steps = toSteps(point)](const auto& ring) { return PointInPolygon(steps, ring) != 0; };
    return std::ranges::count_if(m_rings, surrounds) % 2 == 1;
}

double Polygons::depthAt(Point point) const
{
    double nearest = std::numeric_limits<double>::max();
    for (const auto& ring : m_rings) {
        // Starting from the last corner includes the edge that closes the ring.
        Point previous = toUnits(ring.back());
        for (IntPoint corner : ring) {
            nearest = std::min(nearest, distanceToSegment(point, previous, toUnits(corner)));
            previous = toUnits(corner);
        }
    }
    return contains(point) ? nearest : -nearest;
}

InnerPoint Polygons::innerPoint() const
{
    if (isEmpty())
        return {};

    // Squares are quartered, the most promising first, until none can hold a deeper point than the best so far.
    struct Square {
        Point centre;
        double halfSide;
        double promise;
        bool operator<(const Square& other) const { return promise < other.promise; }
    };
    Path corners;
    for (const auto& ring : m_rings) {
        for (IntPoint corner : ring)
            corners.lineTo(toUnits(corner));
    }
    Rect box = corners.bounds();
    InnerPoint best{box.centre(), depthAt(box.centre())};
    std::priority_queue<Square> squares;
    // The unlimited promise makes sure that the first square is opened, whatever the depth at its
    // centre.
    squares.push({box.centre(), std::max(box.width, box.height) / 2, std::numeric_limits<double>::max()});
    while (!squares.empty() && squares.top().promise > best.clearance + innerPointPrecision) {
        Square square = squares.top();
        squares.pop();
        double half = square.halfSide / 2;
        for (Point offset : {Point{-half, -half}, {half, -half}, {-half, half}, {half, half}}) {
            Point centre = square.centre + offset;
            double depth = depthAt(centre);
            if (depth > best.clearance + 0.01)
                best = {centre, depth};
            // No point of the square is further than half * sqrt2 from its centre, and depth
            // cannot grow faster than the distance moved. With a depth of 3 and a half side of 4
            // the square promises at most about 8.66.
            squares.push({centre, half, depth + half * std::numbers::sqrt2});
        }
    }
    return best;
}

Path Polygons::toPath() const
{
    Path path;
    for (const auto& ring : m_rings) {
        Contour contour{.closed = true};
        std::ranges::transform(ring, std::back_inserter(contour.points), toUnits);
        // Starting at the topmost corner, the leftmost on a tie, makes the fitted curve
        // independent of where Clipper happened to begin the ring.
        auto topmost
            = std::ranges::min_element(contour.points, {}, [](Point point) { return std::pair(point.y, point.x); });
        std::rotate(contour.points.begin(), topmost, contour.points.end());
        path.add(fitCurves(contour));
    }
    return path;
}

}
