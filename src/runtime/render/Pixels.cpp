/*
 * Blends, mixes and compares rows of 32-bit pixels whose colours are already multiplied by their
 * opacity. Four pixels are handled at once, and combine puts the rest of a row through the same
 * function one by one, so a pixel's result does not depend on its place in the row.
 */
#include "runtime/render/Pixels.h"

#include <cstring>
#include <cwchar>

namespace plinkwood {

namespace {

// Four pixels in one vector register, and the same bits in other lanes.
using Quad [[gnu::vector_size(16)]] = Pixel;
using QuadWords [[gnu::vector_size(16)]] = std::uint16_t;
using QuadHalves [[gnu::vector_size(16)]] = std::uint64_t;
constexpr int quadSize = 4;

Quad repeated(Pixel pixel)
{
    return Quad{pixel, pixel, pixel, pixel};
}

Quad load(const Pixel* pixels)
{
    Quad quad;
    // Copying bytes allows rows that do not start on a 16-byte boundary.
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

void store(Pixel* pixels, Quad quad)
{
    std::memcpy(pixels, &quad, sizeof quad);
}

QuadWords dividedBy255(QuadWords words)
{
    // Divides with rounding and no division: 255 * 128 = 32640 gives (32768 + 128) >> 8 = 128. The
    // largest product, 65025, still fits in 16 bits with all that is added.
    words += 128;
    return (words + (words >> 8)) >> 8;
}

// Multiplies all channels of each pixel by its own factor, in 255ths.
Quad scaled(Quad pixels, Quad factors)
{
    const auto words = reinterpret_cast<QuadWords>(pixels);
    // Copies each factor into both halves of its lane, to multiply the even and the odd bytes in
    // two passes. Factors must not exceed 255.
    const auto factorWords = reinterpret_cast<QuadWords>(factors | factors << 16);
    return reinterpret_cast<Quad>(
        dividedBy255((words & 0xff) * factorWords) | dividedBy255((words >> 8) * factorWords) << 8);
}

Quad over(Quad top, Quad bottom)
{
    // The shift leaves 255 minus the top's opacity. No channel of the top exceeds that opacity, so
    // the sums stay within 255 and do not carry into the next channel.
    return top + scaled(bottom, ~top >> 24);
}

// Replaces each target pixel by what the function makes of it and its source pixel.
template<typename Function>
void combine(Pixel* target, int count, const Pixel* source, Function function)
{
    int index = 0;
    for (; index + quadSize <= count; index += quadSize)
        store(target + index, function(load(target + index), load(source + index)));
    // Only the first lane counts here; the others are zero.
    for (; index < count; ++index)
        target[index] = function(Quad{target[index]}, Quad{source[index]})[0];
}

}

Rgb straightColor(Pixel pixel)
{
    const unsigned opacity = opacityOf(pixel);
    if (opacity == 0)
        return 0;
    // A channel of 64 at opacity 128 gives 127. The limit catches channels greater than their
    // opacity.
    const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 0xff) * 255 / opacity) << shift; };
    return channel(16) | channel(8) | channel(0);
}

Pixel premultiplied(Rgb color, Opacity opacity)
{
    return scaled(Quad{opaque(color)}, Quad{opacity})[0];
}

PixelView PixelView::inBuffer(std::vector<Pixel>& buffer, const PixelRect& area)
{
    // The buffer only grows and keeps its old contents, so the caller must write the pixels before
    // reading them. Growing it again may invalidate earlier views.
    buffer.resize(std::max(buffer.size(), static_cast<std::size_t>(area.width) * area.height));
    return {buffer.data(), area};
}

void PixelView::fill(const PixelRect& part, Pixel pixel) const
{
    for (int y = part.y; y < part.bottom(); ++y)
        fillPixels(at(part.x, y), part.width, pixel);
}

void PixelView::copyFrom(const PixelView& source, const PixelRect& part) const
{
    for (int y = part.y; y < part.bottom(); ++y)
        std::copy_n(source.at(part.x, y), part.width, at(part.x, y));
}

void fillPixels(Pixel* target, int count, Pixel pixel)
{
    // The C library fills with the widest instructions that the processor has.
    static_assert(sizeof(wchar_t) == sizeof(Pixel));
    std::wmemset(reinterpret_cast<wchar_t*>(target), static_cast<wchar_t>(pixel), count);
}

void blendColor(Pixel* target, int count, Pixel pixel, Opacity opacity)
{
    const Quad top = scaled(repeated(pixel), repeated(opacity));
    // The target also stands in as the source, which the function ignores.
    combine(target, count, target, [top](Quad bottom, Quad) { return over(top, bottom); });
}

void blendPixels(Pixel* target, int count, const Pixel* source, Opacity opacity)
{
    const Quad factors = repeated(opacity);
    if (opacity == fullOpacity)
        combine(target, count, source, [](Quad bottom, Quad top) { return over(top, bottom); });
    else
        combine(target, count, source, [factors](Quad bottom, Quad top) { return over(scaled(top, factors), bottom); });
}

void mixPixels(Pixel* target, int count, const Pixel* source, Opacity kept)
{
    const Quad share = repeated(kept);
    // The two shares add up to 255, so no sum overflows its channel. Keeping 255 leaves the target
    // as it is, and keeping 0 replaces it.
    combine(target, count, source,
        [share](Quad own, Quad other) { return scaled(own, share) + scaled(other, fullOpacity - share); });
}

int runLength(const Pixel* pixels, int count)
{
    // Needs at least one pixel, as the first is read whatever the count.
    const Quad first = repeated(pixels[0]);
    int length = 0;
    for (; length + 2 * quadSize <= count; length += 2 * quadSize) {
        const Quad differences = (load(pixels + length) ^ first) | (load(pixels + length + quadSize) ^ first);
        const auto halves = reinterpret_cast<QuadHalves>(differences);
        if (halves[0] | halves[1])
            break;
    }
    // Finishes the block that differed, or the tail. For a run of 13 in 20 pixels, one block of 8
    // passes, the next fails, and this counts the other 5.
    while (length < count && pixels[length] == pixels[0])
        ++length;
    return length;
}

}
