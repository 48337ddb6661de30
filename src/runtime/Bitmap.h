#pragma once

#include "runtime/Node.h"

#include <span>
#include <vector>

namespace plinkwood {

// A picture made of pixels, with its top-left corner on its origin. Points are in the node's units, whatever the
// number of pixels to a unit. A touch on it goes to its parent.
class Bitmap final : public Node {
public:
    // Opaque, in one colour. To be sharp on screen, `density` (pixels to a unit) is Stage::pixelsPerUnit times the
    // scale at which the bitmap will be shown.
    Bitmap(Size, Rgb fill, double density = 1);
    // A decoded image, one pixel to a unit; rows of premultiplied 0xAARRGGBB.
    Bitmap(int pixelWidth, int pixelHeight, std::vector<std::uint32_t> pixels);

    // Paints the node as it looks in its own units: its own place, scale, opacity and visibility do not count.
    void draw(const Node&);
    // None outside the bitmap.
    std::optional<Rgb> pixel(Point) const;
    // Paints the four-connected area of exactly the colour at the point.
    void floodFill(Point, Rgb);

    Size size() const { return m_size; }
    double density() const { return m_density; }
    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    std::span<const std::uint32_t> pixels() const { return m_pixels; }
    // Differs between any two bitmaps, and after every change: what a raster cache goes by.
    std::uint64_t revision() const { return m_revision; }

private:
    std::optional<std::size_t> indexAt(Point) const;
    Rect contentBoundsUnder(const Matrix&) const override;
    bool contentContains(Point local) const override;

    Size m_size;
    double m_density = 1;
    int m_pixelWidth;
    int m_pixelHeight;
    std::vector<std::uint32_t> m_pixels;
    std::uint64_t m_revision;
};

}
