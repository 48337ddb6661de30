#include "runtime/render/TileCache.h"

#include "runtime/render/Painter.h"

#include <bit>

namespace plinkwood {

namespace {

// What the list, the index and the allocator add to each entry, roughly.
constexpr std::size_t bookkeepingBytes = 256;
// No sprite may take more than this share of the cache.
constexpr std::size_t fewestSpritesInCache = 12;
// A sprite costs several poses' work, which a brief pop or press would never earn back.
constexpr int tilesBeforeASprite = 24;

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
    return sizeof(Entry) + bookkeepingBytes + tile.bytes() + sprite.bytes();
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
    Entry& entry = use({art.look, cell});
    if (entry.progress == art.progress)
        return entry.tile;

    const PixelRect area = cell.intersected(art.extent);
    const PixelRect stale
        = entry.progress ? art.pixelsOf(art.drawing->paintedSince(*entry.progress)).intersected(area) : area;
    if (!stale.isEmpty()) {
        m_bytes -= entry.tile.bytes();
        entry.tile = stale == area ? rasterise(art, area) : mend(entry.tile, art, area, stale);
        m_bytes += entry.tile.bytes();
    }
    entry.progress = art.progress;
    return entry.tile;
}

// None until the sprite is complete. Till then, each tile that has to do without it pays for a strip of its own size.
const Sprite* TileCache::spriteFor(const Art& art, const PixelRect& area)
{
    const auto upright = art.isChangingPose ? Sprite::artFor(art, m_byteLimit / fewestSpritesInCache) : std::nullopt;
    if (!upright)
        return nullptr;
    Entry& entry = use({upright->look});
    if (entry.timesWanted < tilesBeforeASprite) {
        ++entry.timesWanted;
        return nullptr;
    }
    m_bytes -= entry.sprite.bytes();
    if (entry.progress != art.progress)
        entry.sprite = Sprite(*upright);
    entry.progress = art.progress;
    if (!entry.sprite.isComplete())
        entry.sprite.grow(*upright, area.width * area.height, m_scratch);
    m_bytes += entry.sprite.bytes();
    return entry.sprite.isComplete() ? &entry.sprite : nullptr;
}

TileCache::Entry& TileCache::use(const Key& key)
{
    const auto [slot, isNew] = m_index.try_emplace(key);
    if (isNew) {
        slot->second = m_entries.insert(m_entries.begin(), {key});
        m_bytes += slot->second->bytes();
    } else {
        m_entries.splice(m_entries.begin(), m_entries, slot->second);
    }
    return *slot->second;
}

Tile TileCache::rasterise(const Art& art, const PixelRect& area)
{
    const Sprite* sprite = spriteFor(art, area);
    const auto view = PixelView::inBuffer(m_scratch, area);
    view.fill(area, 0);
    if (sprite)
        sprite->sampleInto(view, art.look.matrix);
    else
        Painter(view).paint(art, area);
    return Tile(view);
}

Tile TileCache::mend(const Tile& tile, const Art& art, const PixelRect& area, const PixelRect& stale)
{
    const auto view = PixelView::inBuffer(m_scratch, area);
    view.fill(area, 0);
    tile.drawOnto(view, area, fullOpacity);
    view.fill(stale, 0);
    Painter(view).paint(art, stale);
    return Tile(view);
}

}
