#pragma once

#include "kit/Art.h"
#include "kit/PathOperations.h"

#include <polyclipping/clipper.hpp>

namespace content {

/// An area with straight edges, as Clipper holds it. The kit's operations work on these and turn only their result
/// back into curves.
class Polygons {
public:
    Polygons() = default;
    explicit Polygons(Path const& filled);
    /// What the layer paints, be it a fill or a line.
    explicit Polygons(Layer const&);

    Polygons united(Polygons const&) const;
    Polygons intersected(Polygons const&) const;
    Polygons without(Polygons const&) const;
    Polygons grown(double margin) const;
    Polygons withoutHoles() const;
    /// Largest first.
    std::vector<Polygons> islands() const;

    bool isEmpty() const { return m_rings.empty(); }
    double area() const;
    bool contains(Point) const;
    InnerPoint innerPoint() const;
    Path toPath() const;

private:
    explicit Polygons(ClipperLib::Paths rings);
    Polygons combined(Polygons const&, ClipperLib::ClipType) const;
    /// Negative outside.
    double depthAt(Point) const;

    /// They never cross; holes run the other way round.
    ClipperLib::Paths m_rings;
};

}
