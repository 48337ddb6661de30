#pragma once

#include "kit/Geometry.h"
#include "kit/Palette.h"

#include <memory>
#include <optional>
#include <vector>

namespace content {

struct GradientStop {
    double offset = 0;
    Color color;
};

// Runs from `from` to `to`; a radial one is centred on `from` and ends on the circle through `to`.
struct Gradient {
    bool radial = false;
    Point from;
    Point to;
    std::vector<GradientStop> stops;
};

Gradient linearGradient(Point from, Color first, Point to, Color last);
Gradient radialGradient(Point centre, double radius, Color inner, Color outer);

// A colour or a gradient; either converts to it.
struct Paint {
    Paint(Color plain = {});
    Paint(Gradient);

    // For a gradient, the blend of its ends.
    Color color;
    std::optional<Gradient> gradient;
};

struct Layer {
    Path path;
    Paint paint;
    // 0 fills the path; more draws it as a line with round ends and joints.
    double lineWidth = 0;
};

// A still picture: layers, lowest first. It is a value, cheap to copy and safe to share between threads.
//
//     Art lollipop = line(segment({0, 0}, {0, 120}), palette::cream, 12) + fill(circle(50), palette::coral);
//     scenery += lollipop.fitted(90).turned(15).standingOn({300, 200});
class Art {
public:
    Art() = default;
    explicit Art(std::vector<Layer>);

    const std::vector<Layer>& layers() const;
    bool isEmpty() const { return layers().empty(); }
    // Includes the width of lines, and transparent layers.
    Rect bounds() const { return m_bounds; }
    double width() const { return m_bounds.width; }
    double height() const { return m_bounds.height; }

    // Lays `above` on top.
    Art& operator+=(const Art& above);
    friend Art operator+(Art below, const Art& above) { return below += above; }

    // Scaling, turning and flipping are about the origin.
    [[nodiscard]] Art transformed(const Transform&) const;
    [[nodiscard]] Art moved(Point by) const;
    [[nodiscard]] Art scaled(double factor) const;
    [[nodiscard]] Art scaled(double x, double y) const;
    [[nodiscard]] Art turned(double degrees) const;
    // Left becomes right.
    [[nodiscard]] Art flipped() const;
    // Each layer fades by itself, so lower ones show through. To fade a picture as one, fade the child that shows it.
    [[nodiscard]] Art faded(double opacity) const;

    // With the middle of its bounds on `centre`.
    [[nodiscard]] Art centred(Point centre = {}) const;
    // With the middle of its bottom edge on `foot`.
    [[nodiscard]] Art standingOn(Point foot) const;
    // Centred on the origin, as large as fits the box or the square.
    [[nodiscard]] Art fitted(Size box) const;
    [[nodiscard]] Art fitted(double side) const;
    // Centred in `box`, as large as fits.
    [[nodiscard]] Art fittedInto(const Rect& box) const;

private:
    std::shared_ptr<const std::vector<Layer>> m_layers;
    Rect m_bounds;
};

// An empty path gives empty art.
Art fill(Path, Paint);
Art line(Path, Paint, double width);
// Filled, with a line along the edge.
Art outlined(const Path&, Paint inside, Paint edge, double width);

}
