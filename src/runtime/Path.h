#pragma once

#include "runtime/Geometry.h"

#include <cstdint>
#include <vector>

namespace plinkwood {

class Path {
public:
    // Move and Line take one point, Cubic takes three, Close takes none.
    enum class Verb : std::uint8_t { Move, Line, Cubic, Close };
    enum class FillRule { NonZero, EvenOdd };

    explicit Path(FillRule fillRule = FillRule::NonZero)
        : m_fillRule(fillRule)
    {
    }

    static Path rectangle(const Rect&);
    static Path roundedRectangle(const Rect&, double radius);
    static Path circle(Point centre, double radius);

    void moveTo(Point);
    // On an empty path these two start from the origin.
    void lineTo(Point);
    void curveTo(Point firstControl, Point secondControl, Point end);
    void close();

    const std::vector<Verb>& verbs() const { return m_verbs; }
    const std::vector<Point>& points() const { return m_points; }
    FillRule fillRule() const { return m_fillRule; }

    // The tight box around the lines and curves; a lone Move adds nothing. A straight line's box may be flat.
    std::optional<Rect> bounds() const { return m_bounds; }
    bool contains(Point) const;
    // Whether the point is on the path drawn as a line of that width.
    bool touches(Point, double lineWidth) const;

private:
    Point pen();
    void include(Point);

    std::vector<Verb> m_verbs;
    std::vector<Point> m_points;
    // Where the last Move went, and so where a Close leaves the pen.
    Point m_outlineStart;
    std::optional<Rect> m_bounds;
    FillRule m_fillRule;
};

}
