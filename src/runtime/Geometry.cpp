/*
 * Does the arithmetic for points, boxes and affine matrices. Boxes are half open, and an empty one
 * adds nothing to a union.
 */
#include "runtime/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plinkwood {

double Point::length() const
{
    return std::hypot(x, y);
}

double Point::angleTo(Point other) const
{
    // In degrees, from -180 to 180: from (0, 0) to (0, 1) is 90.
    return std::atan2(other.y - y, other.x - x) * 180 / std::numbers::pi;
}

bool Rect::contains(Point point) const
{
    // The right and bottom edges are outside, so boxes side by side share no point.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::intersected(const Rect& other) const
{
    double left = std::max(x, other.x);
    double top = std::max(y, other.y);
    Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Boxes that do not meet would give a negative size, which becomes 0.
    return common.isEmpty() ? Rect{left, top, 0, 0} : common;
}

Rect Rect::united(const Rect& other) const
{
    // Lets a union start from an empty box without pulling in the origin.
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return other;
    double left = std::min(x, other.x);
    double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Point Rect::clamp(Point point) const
{
    // The right and bottom edges are allowed here, so contains may be false for the result.
    return {std::max(x, std::min(point.x, right())), std::max(y, std::min(point.y, bottom()))};
}

Rect Matrix::map(const Rect& rect) const
{
    // Follows one corner and two edges. A quarter turn {0, 1, -1, 0, 0, 0} takes 10 by 20 at the
    // origin to x -20, y 0, 20 by 10.
    Point corner = map(rect.topLeft());
    Point across{a * rect.width, b * rect.width};
    Point down{c * rect.height, d * rect.height};
    return {
        corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
        corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
        std::abs(across.x) + std::abs(down.x),
        std::abs(across.y) + std::abs(down.y),
    };
}

std::optional<Matrix> Matrix::inverted() const
{
    double determinant = a * d - b * c;
    // Also refuses subnormal, infinite and NaN determinants, by which division would give useless
    // numbers.
    if (!std::isnormal(determinant))
        return std::nullopt;
    Matrix inverse{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // The move is undone first, then the scaling and turning.
    return inverse * translation({-tx, -ty});
}

Matrix Matrix::operator*(const Matrix& inner) const
{
    // The inner matrix applies first, so its offset is mapped by this one.
    Point origin = map(Point{inner.tx, inner.ty});
    return {
        a * inner.a + c * inner.b,
        b * inner.a + d * inner.b,
        a * inner.c + c * inner.d,
        b * inner.c + d * inner.d,
        origin.x,
        origin.y,
    };
}

}
