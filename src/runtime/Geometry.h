#pragma once

#include <optional>

namespace plinkwood {

// Throughout, y points down and angles are in degrees, clockwise.

struct Point {
    double x = 0;
    double y = 0;

    double length() const;
    double distanceTo(Point other) const { return (other - *this).length(); }
    double angleTo(Point other) const;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    bool contains(Point) const;
    bool overlaps(const Rect& other) const { return !intersected(other).isEmpty(); }
    Rect intersected(const Rect&) const;
    // An empty rectangle adds nothing.
    Rect united(const Rect&) const;
    Rect inflated(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Point clamp(Point) const;

    bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double factor) { return {factor, 0, 0, factor, 0, 0}; }

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // The box around the mapped rectangle.
    Rect map(const Rect&) const;
    // None when the matrix flattens the plane.
    std::optional<Matrix> inverted() const;

    // `inner` is applied first.
    Matrix operator*(const Matrix& inner) const;
    bool operator==(const Matrix&) const = default;
};

}
