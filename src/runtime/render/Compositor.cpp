/*
 * Redraws a rectangle of the frame in bands, each from the topmost item that hides all beneath it,
 * or from the background. Cached tiles are then laid on, lowest item first. A mask saves the
 * pixels beneath it, has its items drawn, and mixes the saved pixels back outside its shape, with
 * one saved copy for each depth of nesting.
 */
#include "runtime/render/Compositor.h"

namespace plinkwood {

namespace {

// A band of this many rows stays in the processor's cache while layer after layer is drawn on it.
constexpr int bandHeight = 32;

// The same pixels, addressed from the item's origin, so that one rectangle serves both the tile
// and the frame.
PixelView seenFrom(const DisplayItem& item, const PixelView& view)
{
    return {view.pixels, item.toArt(view.area)};
}

}

Compositor::Compositor(const PixelView& frame, Pixel background, TileCache& cache)
    : m_frame(frame)
    , m_background(background)
    , m_cache(cache)
{
}

void Compositor::redraw(const DisplayList& list, const PixelRect& area)
{
    for (int y = area.y; y < area.bottom(); y += bandHeight) {
        redrawBand(list, area.intersected({area.x, y, area.width, bandHeight}));
        m_cache.trim();
    }
}

void Compositor::redrawBand(Items items, const PixelRect& band)
{
    // An item inside a mask cannot count as cover, since the mask may cut it. So the shortened
    // list never starts among a mask's items either.
    const auto cover = std::find_if(items.rbegin(), items.rend(),
        [&](const DisplayItem& item) { return !item.mask && !item.isMask() && covers(item, band); });
    if (cover == items.rend())
        m_frame.fill(band, m_background);
    else
        items = items.last(cover - items.rbegin() + 1);
    draw(items, band, 0);
}

void Compositor::draw(Items items, const PixelRect& area, std::size_t maskDepth)
{
    // The step also passes over a mask's items when the mask itself lies outside the area.
    for (std::size_t index = 0; index < items.size(); index += 1 + items[index].maskedCount) {
        const DisplayItem& item = items[index];
        const PixelRect shown = item.bounds.intersected(area);
        if (shown.isEmpty())
            continue;
        if (item.isMask()) {
            drawMasked(item, items.subspan(index + 1, item.maskedCount), shown, maskDepth);
            continue;
        }
        m_cache.forEachTile(item.art, item.toArt(shown), [&](const Tile& tile, const PixelRect& part) {
            tile.drawOnto(seenFrom(item, m_frame), part, item.opacity);
        });
    }
}

// Draws as if there were no mask, then takes back what lies outside it.
void Compositor::drawMasked(const DisplayItem& mask, Items inside, const PixelRect& area, std::size_t maskDepth)
{
    if (covers(mask, area)) {
        draw(inside, area, maskDepth);
        return;
    }
    // Growing this moves the outer levels' vectors but not their pixels, so the backdrop views
    // held further up the recursion stay valid.
    m_backdrops.resize(std::max(m_backdrops.size(), maskDepth + 1));
    const auto backdrop = PixelView::inBuffer(m_backdrops[maskDepth], area);
    backdrop.copyFrom(m_frame, area);
    draw(inside, area, maskDepth + 1);
    m_cache.forEachTile(mask.art, mask.toArt(area), [&](const Tile& tile, const PixelRect& part) {
        tile.cut(seenFrom(mask, m_frame), seenFrom(mask, backdrop), part);
    });
}

bool Compositor::covers(const DisplayItem& item, const PixelRect& area)
{
    if (item.opacity != fullOpacity || !item.bounds.contains(area))
        return false;
    // After the first tile with a gap, no further tile is tested.
    bool isCovered = true;
    m_cache.forEachTile(item.art, item.toArt(area),
        [&](const Tile& tile, const PixelRect& part) { isCovered = isCovered && tile.covers(part); });
    return isCovered;
}

}
