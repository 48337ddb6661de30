/*
 * A rectangle of whole pixels whose right() and bottom() are the first column and row outside it,
 * so neighbours can share an edge without overlapping. Intersections go through between, which
 * turns each empty result into the default rectangle.
 */
#pragma once

#include <algorithm>

namespace plinkwood {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelRect between(int left, int top, int right, int bottom)
    {
        return left < right && top < bottom ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
    }

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Since an empty intersection is the default rectangle, an empty one elsewhere, such as (5, 5,
    // 0, 0), is not contained.
    bool contains(const PixelRect& other) const { return intersected(other) == other; }
    bool overlaps(const PixelRect& other) const { return !intersected(other).isEmpty(); }
    PixelRect moved(int byX, int byY) const { return {x + byX, y + byY, width, height}; }
    PixelRect intersected(const PixelRect& other) const
    {
        return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
            std::min(bottom(), other.bottom()));
    }
    // An empty rectangle adds nothing.
    PixelRect united(const PixelRect& other) const
    {
        if (isEmpty() || other.isEmpty())
            return isEmpty() ? other : *this;
        // The box around both, which may take in pixels that belong to neither.
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
            std::max(bottom(), other.bottom()));
    }

    bool operator==(const PixelRect&) const = default;
};

}
