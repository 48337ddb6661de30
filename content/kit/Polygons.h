#pragma once

#include "kit/Art.h"
#include "kit/PathOperations.h"

#include <polyclipping/clipper.hpp>

namespace content {

// An area with straight edges, as Clipper holds it. The kit's operations work on these and turn only their result
// back into curves.
class Polygons {
public:
    Polygons() = default;
    explicit Polygons(const Path& filled);
    // What the layer paints, be it a fill or a line.
    explicit Polygons(const Layer&);

    Polygons united(const Polygons&) const;
    Polygons intersected(const Polygons&) const;
    Polygons without(const Polygons&) const;
    Polygons grown(double margin) const;
    Polygons withoutHoles() const;
    // Largest first.
    std::vector<Polygons> islands() const;

    bool isEmpty() const { return m_rings.empty(); }
    double area() const;
    bool contains(Point) const;
    InnerPoint innerPoint() const;
    Path toPath() const;

private:
    explicit Polygons(ClipperLib::Paths rings);
    Polygons combined(const Polygons&, ClipperLib::ClipType) const;
    // Negative outside.
    double depthAt(Point) const;

    // They never cross; holes run the other way round.
    ClipperLib::Paths m_rings;
};

}
