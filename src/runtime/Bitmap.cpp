/*
 * Keeps a row-by-row buffer of 32-bit pixels behind a node that is measured in units, with the
 * density leading from one to the other. Reading a pixel and flood filling both go through
 * indexAt, which turns a point into an index or rejects it. Code that changes the buffer has to
 * take a new revision afterwards, or a cache would go on showing the old picture.
 */
#include "runtime/Bitmap.h"

#include "runtime/render/Painter.h"
#include "runtime/render/Pixels.h"

#include <algorithm>
#include <cmath>

namespace plinkwood {

namespace {

constexpr double longestSideInPixels = 8192;

// The wanted density, unless the bitmap would take an absurd amount of memory at it.
double affordableDensity(Size size, double wanted)
{
    // A size of 2000 by 1000 wanted at 8 gets 8192 / 2000 = 4.096. A wanted density of zero or
    // less counts as 1, and the 1.0 keeps an empty size from dividing by zero.
    return std::min(wanted > 0 ? wanted : 1, longestSideInPixels / std::max({1.0, size.width, size.height}));
}

int pixelsAlong(double length, double density)
{
    // An empty or tiny length still gets one pixel. NaN fails the comparison and so gets one too.
    const double pixels = std::round(length * density);
    return pixels >= 1 ? static_cast<int>(pixels) : 1;
}

}

// The initialisers build on one another: the pixel sizes need the density, and the buffer needs
// the pixel sizes. They run in the order in which the class declares its members, so that order
// must stay.
Bitmap::Bitmap(Size size, Rgb fill, double density)
    : m_size(size)
    , m_density(affordableDensity(size, density))
    , m_pixelWidth(pixelsAlong(size.width, m_density))
    , m_pixelHeight(pixelsAlong(size.height, m_density))
    , m_pixels(static_cast<std::size_t>(m_pixelWidth) * m_pixelHeight, opaque(fill))
    , m_revision(newRevision())
{
}

Bitmap::Bitmap(int pixelWidth, int pixelHeight, std::vector<std::uint32_t> pixels)
    : m_pixelWidth(std::max(pixelWidth, 0))
    , m_pixelHeight(std::max(pixelHeight, 0))
    , m_pixels(std::move(pixels))
    , m_revision(newRevision())
{
    m_size = {static_cast<double>(m_pixelWidth), static_cast<double>(m_pixelHeight)};
    // Makes the buffer fit the stated sides, so that indexes from indexAt stay inside it. Pixels
    // that are lacking become 0, which is transparent, and surplus ones are cut off.
    m_pixels.resize(static_cast<std::size_t>(m_pixelWidth) * m_pixelHeight);
}

void Bitmap::draw(const Node& node)
{
    const PixelRect area{0, 0, m_pixelWidth, m_pixelHeight};
    Stencils stencils;
    Painter({m_pixels.data(), area}).paint(flattenInOwnUnits(node, m_density, area, stencils));
    m_revision = newRevision();
}

std::optional<Rgb> Bitmap::pixel(Point point) const
{
    const auto index = indexAt(point);
    if (!index)
        return {};
    return straightColor(m_pixels[*index]);
}

// Works by horizontal runs instead of single pixels. Each seed is widened to its whole run of the
// old colour, the run is painted, and the stretches right above and below it are searched for
// further runs. The seeds wait in a vector, so a large area cannot exhaust the call stack.
void Bitmap::floodFill(Point point, Rgb color)
{
    const auto start = indexAt(point);
    // Filling with the colour already there would never end, as painted pixels would still count
    // as old and be seeded again.
    if (!start || m_pixels[*start] == opaque(color))
        return;

    const Pixel old = m_pixels[*start];
    const auto differs = [old](Pixel pixel) { return pixel != old; };
    Pixel* const first = m_pixels.data();
    std::vector<Pixel*> seeds{first + *start};
    const auto seedEachRun = [&](Pixel* from, Pixel* to) {
        // Leaves one seed at the start of each run: for old, old, other, old it takes the first
        // and the fourth pixel.
        while ((from = std::find(from, to, old)) != to) {
            seeds.push_back(from);
            from = std::find_if(from, to, differs);
        }
    };

    while (!seeds.empty()) {
        Pixel* seed = seeds.back();
        seeds.pop_back();
        // A run can be seeded from more than one neighbouring run. Once it is painted, the seeds
        // left over are dropped here.
        if (*seed != old)
            continue;
        const auto y = (seed - first) / m_pixelWidth;
        Pixel* row = first + y * m_pixelWidth;
        // The reverse search begins just left of the seed, and base() turns its stopping place
        // into the first pixel of the run, or the row's start if nothing differs.
        Pixel* left = std::find_if(std::reverse_iterator(seed), std::reverse_iterator(row), differs).base();
        Pixel* right = std::find_if(seed, row + m_pixelWidth, differs);
        fillPixels(left, static_cast<int>(right - left), opaque(color));
        if (y > 0)
            seedEachRun(left - m_pixelWidth, right - m_pixelWidth);
        if (y + 1 < m_pixelHeight)
            seedEachRun(left + m_pixelWidth, right + m_pixelWidth);
    }
    m_revision = newRevision();
}

std::optional<std::size_t> Bitmap::indexAt(Point point) const
{
    if (m_pixels.empty() || !contentContains(point))
        return {};
    // Rounding can leave fewer pixels than the size suggests. A width of 10.4 at density 1 has 10
    // pixels, so a point at 10.3 is held at index 9.
    const auto x = static_cast<std::size_t>(std::min<double>(m_pixelWidth - 1, point.x * m_density));
    const auto y = static_cast<std::size_t>(std::min<double>(m_pixelHeight - 1, point.y * m_density));
    return y * m_pixelWidth + x;
}

Rect Bitmap::contentBoundsUnder(const Matrix& matrix) const
{
    return matrix.map(Rect{0, 0, m_size.width, m_size.height});
}

bool Bitmap::contentContains(Point local) const
{
    return local.x >= 0 && local.y >= 0 && local.x < m_size.width && local.y < m_size.height;
}

}
