#pragma once

#include "runtime/Color.h"
#include "runtime/render/PixelRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plinkwood {

// Premultiplied 0xAARRGGBB.
using Pixel = std::uint32_t;
using Opacity = std::uint8_t;

constexpr Opacity fullOpacity = 255;

constexpr Opacity opacityOf(Pixel pixel)
{
    return pixel >> 24;
}

constexpr Pixel opaque(Rgb color)
{
    return color | 0xff000000;
}

Rgb straightColor(Pixel);
Pixel premultiplied(Rgb, Opacity);

// Somebody else's pixels, in rows without gaps, which show `area` of some plane.
struct PixelView {
    // Makes the buffer large enough, and leaves in it whatever it held.
    static PixelView inBuffer(std::vector<Pixel>& buffer, const PixelRect& area);

    Pixel* at(int x, int y) const
    {
        return pixels + static_cast<std::ptrdiff_t>(y - area.y) * area.width + (x - area.x);
    }
    void fill(const PixelRect&, Pixel) const;
    void copyFrom(const PixelView&, const PixelRect&) const;

    Pixel* pixels;
    PixelRect area;
};

// These work on a few pixels of one row, where a call into Cairo would cost far more than the work itself.
void fillPixels(Pixel* target, int count, Pixel);
void blendColor(Pixel* target, int count, Pixel, Opacity);
void blendPixels(Pixel* target, int count, const Pixel* source, Opacity);
// Keeps that share of each target pixel, and takes the rest from the source.
void mixPixels(Pixel* target, int count, const Pixel* source, Opacity kept);
// How many pixels, of at most `count`, equal the first.
int runLength(const Pixel*, int count);

}
