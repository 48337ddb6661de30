/*
 * Packs a raster into rows of runs and draws from them. Each row is split into solid runs and
 * mixed runs, ordered from left to right, and gaps between them stand for transparent pixels. All
 * drawing goes through forEachRun, which clips the runs to the wanted stretch, so it relies on
 * that order. Rows and mixed runs refer to the shared vectors by index, which stays valid while
 * those grow.
 */
#include "runtime/render/Tile.h"

namespace plinkwood {

namespace {

// Fewer equal pixels are quicker to draw as part of their neighbours' run.
constexpr int shortestSolidRun = 12;

}

Tile::Tile(const PixelView& view)
    : m_area(view.area)
{
    m_rows.reserve(m_area.height);
    for (int y = m_area.y; y < m_area.bottom(); ++y)
        addRow(view.at(m_area.x, y));
    // Memory is counted by capacity, so spare room would be charged to the tile.
    m_runs.shrink_to_fit();
    m_pixels.shrink_to_fit();
}

void Tile::addRow(const Pixel* pixels)
{
    Row row{static_cast<std::uint32_t>(m_runs.size())};
    int mixedFrom = 0;
    for (int x = 0; x + shortestSolidRun <= m_area.width;) {
        const Pixel pixel = pixels[x];
        // If the pixel 11 places on differs, no run of 12 can start here, and there is no need to
        // measure one.
        if (pixel != pixels[x + shortestSolidRun - 1]) {
            ++x;
            continue;
        }
        const int end = x + runLength(pixels + x, m_area.width - x);
        if (end - x >= shortestSolidRun) {
            addMixedRun(pixels, mixedFrom, x);
            // A transparent run is left out, yet it still ends the mixed run before it.
            if (pixel != 0)
                m_runs.push_back({std::uint16_t(x), std::uint16_t(end), true, opacityOf(pixel) == fullOpacity, pixel});
            mixedFrom = end;
        }
        // Skipping a run that was too short is fine as well: any start inside it would end at the
        // same place and be shorter still.
        x = end;
    }
    // Takes the rest of the row, including the last 11 pixels where the loop no longer looks, and
    // the whole of a row narrower than 12.
    addMixedRun(pixels, mixedFrom, m_area.width);
    row.runCount = static_cast<std::uint16_t>(m_runs.size() - row.firstRun);
    findOpaqueStretch(row);
    m_rows.push_back(row);
}

void Tile::addMixedRun(const Pixel* row, int left, int right)
{
    // Only the ends are trimmed. Transparent pixels further in stay, since leaving them out would
    // split the run.
    while (left < right && row[left] == 0)
        ++left;
    while (left < right && row[right - 1] == 0)
        --right;
    if (left == right)
        return;
    const bool isOpaque
        = std::all_of(row + left, row + right, [](Pixel pixel) { return opacityOf(pixel) == fullOpacity; });
    m_runs.push_back({std::uint16_t(left), std::uint16_t(right), false, isOpaque, std::uint32_t(m_pixels.size())});
    m_pixels.insert(m_pixels.end(), row + left, row + right);
}

// Joins opaque runs that touch: 0 to 20, 20 to 50 and 60 to 80 give 0 to 50. A translucent run
// between two opaque ones leaves a gap and so starts a new stretch.
void Tile::findOpaqueStretch(Row& row) const
{
    std::uint16_t left = 0;
    std::uint16_t right = 0;
    for (const Run& run : runsOf(row)) {
        if (!run.isOpaque)
            continue;
        if (run.left != right)
            left = run.left;
        right = run.right;
        if (right - left > row.opaqueRight - row.opaqueLeft) {
            row.opaqueLeft = left;
            row.opaqueRight = right;
        }
    }
}

std::span<const Tile::Run> Tile::runsOf(const Row& row) const
{
    return {m_runs.data() + row.firstRun, row.runCount};
}

// Hands the function each run's share of that stretch of a row: the run, its x, its length, and its pixels if mixed.
template<typename Function>
void Tile::forEachRun(int y, int left, int right, Function function) const
{
    if (y < m_area.y || y >= m_area.bottom())
        return;
    for (const Run& run : runsOf(m_rows[y - m_area.y])) {
        const int start = m_area.x + run.left;
        // Runs are in order, so none after this one can reach the stretch either.
        if (start >= right)
            return;
        const int x = std::max(start, left);
        const int count = std::min(m_area.x + run.right, right) - x;
        // The count is zero or less for a run that ends before the stretch. The pixels are moved
        // on by as much as was clipped at the left.
        if (count > 0)
            function(run, x, count, run.isSolid ? nullptr : m_pixels.data() + run.value + (x - start));
    }
}

std::size_t Tile::bytes() const
{
    return m_rows.capacity() * sizeof(Row) + m_runs.capacity() * sizeof(Run) + m_pixels.capacity() * sizeof(Pixel);
}

// Knows just one stretch per row, so it may answer no for a part hidden by a narrower one. It has
// to test the area first, as the subspan must lie within the rows.
bool Tile::covers(const PixelRect& part) const
{
    if (!m_area.contains(part))
        return false;
    return std::ranges::all_of(std::span(m_rows).subspan(part.y - m_area.y, part.height), [&](const Row& row) {
        return m_area.x + row.opaqueLeft <= part.x && m_area.x + row.opaqueRight >= part.right();
    });
}

void Tile::drawOnto(const PixelView& target, const PixelRect& part, Opacity opacity) const
{
    for (int y = part.y; y < part.bottom(); ++y) {
        forEachRun(y, part.x, part.right(), [&](const Run& run, int x, int count, const Pixel* pixels) {
            // Only then can the target's old pixels be overwritten without reading them.
            const bool hides = run.isOpaque && opacity == fullOpacity;
            if (run.isSolid && hides)
                fillPixels(target.at(x, y), count, run.value);
            else if (run.isSolid)
                blendColor(target.at(x, y), count, run.value, opacity);
            else if (hides)
                std::copy_n(pixels, count, target.at(x, y));
            else
                blendPixels(target.at(x, y), count, pixels, opacity);
        });
    }
}

void Tile::cut(const PixelView& target, const PixelView& backdrop, const PixelRect& part) const
{
    for (int y = part.y; y < part.bottom(); ++y) {
        // Everything in the row left of this is finished. With a part from 0 to 100 and one run
        // from 20 to 60, the backdrop returns at 0 to 20 before the run and at 60 to 100 after the
        // loop.
        int done = part.x;
        const auto restoreUpTo = [&](int x) { std::copy_n(backdrop.at(done, y), x - done, target.at(done, y)); };
        forEachRun(y, part.x, part.right(), [&](const Run& run, int x, int count, const Pixel* pixels) {
            restoreUpTo(x);
            done = x + count;
            // The mask is full here, so the target keeps its pixels.
            if (run.isOpaque)
                return;
            for (int index = 0; index < count; ++index) {
                const Opacity kept = opacityOf(run.isSolid ? run.value : pixels[index]);
                mixPixels(target.at(x + index, y), 1, backdrop.at(x + index, y), kept);
            }
        });
        restoreUpTo(part.right());
    }
}

}
