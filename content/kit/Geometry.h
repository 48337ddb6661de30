#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

// Lengths are stage units with y pointing down. Angles are degrees, clockwise, with 0 pointing right.

namespace content {

// Lets `{column * 120, 0.5 * height}` mix kinds of number without a cast.
template<typename T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto across, Number auto down)
        : x(static_cast<double>(across))
        , y(static_cast<double>(down))
    {
    }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr bool operator==(const Point&) const = default;

    double length() const;
    double angle() const;
};

double distance(Point, Point);
Point polar(double radius, double degrees);
// `from` at 0, `to` at 1.
constexpr Point between(Point from, Point to, double fraction = 0.5)
{
    return from + (to - from) * fraction;
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto across, Number auto down)
        : width(static_cast<double>(across))
        , height(static_cast<double>(down))
    {
    }

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

// `x` and `y` are the top-left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto leftEdge, Number auto topEdge, Number auto across, Number auto down)
        : x(static_cast<double>(leftEdge))
        , y(static_cast<double>(topEdge))
        , width(static_cast<double>(across))
        , height(static_cast<double>(down))
    {
    }

    static constexpr Rect around(Point centre, Size size)
    {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return at(0.5, 0.5); }
    constexpr Size size() const { return {width, height}; }
    // (0, 0) is the top-left corner and (1, 1) the bottom-right one.
    constexpr Point at(double across, double down) const { return {x + width * across, y + height * down}; }
    constexpr bool isEmpty() const { return width <= 0 && height <= 0; }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    // By `margin` on every side; a negative one shrinks.
    constexpr Rect grown(double margin) const
    {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    constexpr bool operator==(const Rect&) const = default;

    bool contains(Point) const;
    bool contains(const Rect&) const;
    bool intersects(const Rect&) const;
    // An empty rectangle adds nothing.
    Rect united(const Rect&) const;
    Rect intersected(const Rect&) const;
};

// x' = a x + c y + tx, y' = b x + d y + ty
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform move(Point by);
    static Transform scale(double x, double y);
    static Transform turn(double degrees);
    // Centres `source` in `box`, as large as fits without distortion.
    static Transform fit(const Rect& source, const Rect& box);

    // This one first, then `next`.
    Transform then(const Transform& next) const;
    Point apply(Point) const;
    // The box around the transformed corners.
    Rect apply(const Rect&) const;
    // By how much lengths grow, on average.
    double magnification() const;
};

// Move and Line take one point, Cubic takes three, Close takes none.
enum class Verb : std::uint8_t { Move, Line, Cubic, Close };
enum class FillRule { NonZero, EvenOdd };

// Any number of contours: `Path().moveTo({0, 0}).lineTo({40, 0}).quadTo({40, 40}, {0, 40}).close()`.
class Path {
public:
    Path& moveTo(Point);
    Path& lineTo(Point);
    Path& quadTo(Point control, Point end);
    Path& curveTo(Point firstControl, Point secondControl, Point end);
    // A line to the start of the arc, then the arc.
    Path& arcAround(Point centre, double radius, double fromDegrees, double toDegrees);
    Path& close();
    // Adds the contours of another path. The closed shapes made below all run clockwise, so together they fill as one.
    Path& add(const Path&);
    Path& setFillRule(FillRule);

    const std::vector<Verb>& verbs() const { return m_verbs; }
    const std::vector<Point>& points() const { return m_points; }
    FillRule fillRule() const { return m_fillRule; }
    bool isEmpty() const { return m_verbs.empty(); }
    // Of the curves themselves, not of their control points.
    Rect bounds() const;

    // Scaling and turning are about the origin.
    [[nodiscard]] Path transformed(const Transform&) const;
    [[nodiscard]] Path moved(Point by) const;
    [[nodiscard]] Path scaled(double factor) const;
    [[nodiscard]] Path scaled(double x, double y) const;
    [[nodiscard]] Path turned(double degrees) const;
    // Centred on the origin, as large as fits the box.
    [[nodiscard]] Path fitted(Size box) const;

private:
    std::vector<Verb> m_verbs;
    std::vector<Point> m_points;
    FillRule m_fillRule = FillRule::NonZero;
};

// Shapes without a given place are centred on the origin.

Path circle(double radius);
Path circle(Point centre, double radius);
Path ellipse(Size);
Path ellipse(Point centre, Size);
Path rect(Size);
Path rect(const Rect&);
Path roundedRect(Size, double radius);
Path roundedRect(const Rect&, double radius);
Path polygon(const std::vector<Point>& corners);
// Each corner is rounded off from `rounding` units before it to as far after it.
Path roundedPolygon(const std::vector<Point>& corners, double rounding);
// With a corner at the top.
Path regularPolygon(int sides, double radius, double rounding = 0);
// With a tip at the top; `innerRatio` is how far out the notches are.
Path star(double radius, int tips = 5, double innerRatio = 0.52, double rounding = 0);
Path heart(double width);
// A slice of a disc.
Path wedge(Point centre, double radius, double fromDegrees, double toDegrees);
// A closed smooth curve through the points.
Path blob(const std::vector<Point>& points);

// Open paths, for lines.

Path segment(Point from, Point to);
Path polyline(const std::vector<Point>& points);
Path arc(Point centre, double radius, double fromDegrees, double toDegrees);
Path smoothCurve(const std::vector<Point>& points);

// From SVG path data, such as "M0 0 h40 a20 20 0 0 1 -40 0 z". Throws std::runtime_error on bad data.
Path svgPath(std::string_view data);

}
