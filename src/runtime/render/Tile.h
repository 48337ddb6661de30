#pragma once

#include "runtime/render/Pixels.h"

#include <span>

namespace plinkwood {

// A rasterised piece of art, each row kept as runs of pixels. Flat art takes a small part of the memory of its pixels
// this way, and is drawn mostly by filling: what is transparent is not kept at all, and only edges are blended.
//
// All places are in the art's plane. What lies outside the tile's area counts as transparent.
class Tile {
public:
    Tile() = default;
    // The view may be at most 65,535 pixels wide.
    explicit Tile(const PixelView&);

    std::size_t bytes() const;

    // Whether the part is certain to hide what lies under it.
    bool covers(const PixelRect& part) const;
    void drawOnto(const PixelView& target, const PixelRect& part, Opacity) const;
    // As a mask: puts the backdrop back into the target as far as the tile is transparent.
    void cut(const PixelView& target, const PixelView& backdrop, const PixelRect& part) const;

private:
    struct Run {
        // Counted from the tile's left edge.
        std::uint16_t left;
        std::uint16_t right;
        bool isSolid;
        bool isOpaque;
        // The colour of a solid run; for any other, where its pixels start in m_pixels.
        std::uint32_t value;
    };

    struct Row {
        std::uint32_t firstRun = 0;
        std::uint16_t runCount = 0;
        // The widest stretch of opaque runs.
        std::uint16_t opaqueLeft = 0;
        std::uint16_t opaqueRight = 0;
    };

    void addRow(const Pixel*);
    void addMixedRun(const Pixel* row, int left, int right);
    void findOpaqueStretch(Row&) const;
    std::span<const Run> runsOf(const Row&) const;
    template<typename Function>
    void forEachRun(int y, int left, int right, Function) const;

    PixelRect m_area;
    std::vector<Row> m_rows;
    std::vector<Run> m_runs;
    std::vector<Pixel> m_pixels;
};

}
