#pragma once

#include "runtime/render/Sprite.h"
#include "runtime/render/Tile.h"

#include <list>

namespace plinkwood {

// Rasterised art, in the cells of a grid over each look's own plane. Only the cells that are asked for are made, so
// art of any size costs no more than what is seen of it.
class TileCache {
public:
    explicit TileCache(std::size_t byteLimit);

    // Calls the function with each tile that the area of the art's plane touches, and with its share of the area.
    void forEachTile(const Art& art, const PixelRect& area, auto function)
    {
        for (int y = cellStart(area.y); y < area.bottom(); y += cellSize) {
            for (int x = cellStart(area.x); x < area.right(); x += cellSize) {
                const PixelRect cell{x, y, cellSize, cellSize};
                function(tileOf(art, cell), cell.intersected(area));
            }
        }
    }

    // Drops what has gone unused for longest, down to the limit.
    void trim();
    std::size_t bytes() const { return m_bytes; }

private:
    static constexpr int cellSize = 512;

    struct Key {
        Look look;
        // Empty for a sprite.
        PixelRect cell;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key&) const;
    };

    struct Entry {
        std::size_t bytes() const;

        Key key;
        // How far the drawing had grown when it was rasterised; none before that.
        std::optional<Drawing::Progress> progress;
        Tile tile;
        Sprite sprite;
        // Counts up to the point where the sprite is begun.
        int timesWanted = 0;
    };

    // The origin is in the middle of a cell, so most small art takes a single tile.
    static int cellStart(int position) { return ((position + cellSize / 2) & -cellSize) - cellSize / 2; }

    const Tile& tileOf(const Art&, const PixelRect& cell);
    const Sprite* spriteFor(const Art&, const PixelRect& area);
    Entry& use(const Key&);
    Tile rasterise(const Art&, const PixelRect& area);
    Tile mend(const Tile&, const Art&, const PixelRect& area, const PixelRect& stale);

    std::size_t m_byteLimit;
    std::size_t m_bytes = 0;
    // The most recently used comes first.
    std::list<Entry> m_entries;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_index;
    std::vector<Pixel> m_scratch;
};

}
