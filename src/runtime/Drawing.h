#pragma once

#include "runtime/Color.h"
#include "runtime/Path.h"

#include <memory>
#include <vector>

namespace plinkwood {

struct Gradient {
    struct Stop {
        double offset;
        Rgb color;
        double alpha;
    };

    // A radial gradient is centred on `from` and ends on the circle through `to`.
    bool radial = false;
    Point from;
    Point to;
    std::vector<Stop> stops;
};

struct Paint {
    Rgb color = 0;
    double alpha = 1;
    // Takes the place of the colour.
    std::shared_ptr<const Gradient> gradient;
};

// Vector art: painted paths, lowest first. It is faded as one piece.
class Drawing {
public:
    struct Layer {
        Path path;
        Paint paint;
        // 0 fills the path; more draws it as a line with round ends and joints.
        double lineWidth = 0;

        // Empty when the layer is transparent.
        Rect paintedBounds() const;
    };

    // How much has been drawn: the number of layers, and of points in the top one.
    struct Progress {
        std::size_t layers = 0;
        std::size_t points = 0;

        bool operator==(const Progress&) const = default;
    };

    Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    void fill(Path, Paint);
    void stroke(Path, Paint, double lineWidth);
    void clear();

    // Starts a new line, which moveTo and lineTo then extend. Until there is one, those two do nothing.
    void beginLine(double lineWidth, Paint, Point start);
    void moveTo(Point);
    void lineTo(Point);

    const std::vector<Layer>& layers() const { return m_layers; }
    // Includes the width of lines.
    Rect bounds() const { return m_bounds; }
    // Transparent layers count.
    bool contains(Point) const;
    // Only what is painted counts.
    bool paints(Point) const;

    // The box around all that is not transparent.
    Rect paintedBounds() const { return m_paintedBounds; }

    // What a raster cache goes by. The lineage differs between any two drawings and after every clear(); within one
    // lineage a drawing only grows, so a raster needs mending only in the box that was painted since it was made.
    std::uint64_t lineage() const { return m_lineage; }
    Progress progress() const;
    Rect paintedSince(Progress) const;

private:
    void topLayerChanged();

    std::vector<Layer> m_layers;
    Rect m_bounds;
    Rect m_paintedBounds;
    std::uint64_t m_lineage;
};

// A number that no drawing or bitmap of this thread has had before.
std::uint64_t newRevision();

}
