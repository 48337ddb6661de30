#include "runtime/render/TileCache.h"

#include "runtime/render/Painter.h"

#include <bit>

namespace plinkwood {

namespace {

// What the list, the index and the allocator add to each entry, roughly.
constexpr std::size_t bookkeepingBytes = 256;

}

std::size_t TileCache::KeyHash::operator()(const Key& key) const
{
    constexpr std::uint64_t multiplier = 0x9e3779b97f4a7c15;
    const auto& [source, matrix, colors] = key.look;
    std::uint64_t hash = source;
    for (double value : std::initializer_list<double>{matrix.a, matrix.b, matrix.d, colors.multiplier[0],
             colors.offset[0], colors.offset[1], colors.offset[2], double(key.cell.x), double(key.cell.y)}) {
        // Adding zero gives both zeros, which are equal, the same bits.
        hash = std::rotl(hash * multiplier, 32) ^ std::bit_cast<std::uint64_t>(value + 0.0);
    }
    return hash;
}

std::size_t TileCache::Entry::bytes() const
{
    return sizeof(Entry) + bookkeepingBytes + tile.bytes();
}

TileCache::TileCache(std::size_t byteLimit)
    : m_byteLimit(byteLimit)
{
}

void TileCache::trim()
{
    while (m_bytes > m_byteLimit) {
        m_bytes -= m_entries.back().bytes();
        m_index.erase(m_entries.back().key);
        m_entries.pop_back();
    }
}

const Tile& TileCache::tileOf(const Art& art, const PixelRect& cell)
{
    const auto [slot, isNew] = m_index.try_emplace({art.look, cell});
    if (isNew) {
        slot->second = m_entries.insert(m_entries.begin(), {slot->first});
        m_bytes += slot->second->bytes();
        repaint(*slot->second, art, cell);
        return slot->second->tile;
    }

    m_entries.splice(m_entries.begin(), m_entries, slot->second);
    Entry& entry = *slot->second;
    if (entry.progress != art.progress)
        repaint(entry, art, art.pixelsOf(art.drawing->paintedSince(entry.progress)));
    return entry.tile;
}

void TileCache::repaint(Entry& entry, const Art& art, const PixelRect& stale)
{
    entry.progress = art.progress;
    const PixelRect area = entry.key.cell.intersected(art.extent);
    const PixelRect part = stale.intersected(area);
    if (part.isEmpty())
        return;

    const auto view = PixelView::inBuffer(m_scratch, area);
    if (part != area) {
        view.fill(area, 0);
        entry.tile.drawOnto(view, area, fullOpacity);
    }
    view.fill(part, 0);
    Painter(view).paint(art, part);

    m_bytes -= entry.bytes();
    entry.tile = Tile(view);
    m_bytes += entry.bytes();
}

}
