#pragma once

#include "runtime/render/TileCache.h"

namespace plinkwood {

// Draws display lists into a frame from cached tiles.
class Compositor {
public:
    // The frame and the cache must outlive the compositor.
    Compositor(const PixelView& frame, Pixel background, TileCache&);

    void redraw(const DisplayList&, const PixelRect& area);

private:
    using Items = std::span<const DisplayItem>;

    void redrawBand(Items, const PixelRect& band);
    void draw(Items, const PixelRect& area, std::size_t maskDepth);
    void drawMasked(const DisplayItem& mask, Items inside, const PixelRect& area, std::size_t maskDepth);
    bool covers(const DisplayItem&, const PixelRect& area);

    PixelView m_frame;
    Pixel m_background;
    TileCache& m_cache;
    // What lay under each of the masks that are being drawn, outermost first.
    std::vector<std::vector<Pixel>> m_backdrops;
};

}
