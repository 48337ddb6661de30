/*
 * Paints a stage into a frame, either by redrawing the damage alone or wholly from scratch. The
 * first way relies on the list and the stage area kept from the last render, which have to
 * describe what the frame holds now. The second keeps nothing between calls. Both write through a
 * view of the frame's own pixels and give whatever lies outside the stage area the bar colour.
 */
#include "runtime/render/Renderer.h"

#include "runtime/render/Changes.h"
#include "runtime/render/Compositor.h"
#include "runtime/render/Painter.h"

namespace plinkwood {

namespace {

constexpr Pixel barColor = opaque(0x3b2f4a);
constexpr Pixel stageColor = opaque(0xfff8e7);
constexpr std::size_t cacheSizeInFrames = 4;
constexpr std::size_t smallestCache = 8 << 20;

PixelView viewOf(Frame& frame)
{
    return {frame.pixels.data(), {0, 0, frame.width, frame.height}};
}

std::size_t usualCacheLimit(const Frame& frame)
{
    // A frame of 800 by 600 takes 1,920,000 bytes, and four of those stay below 8 MiB, so the
    // floor applies. At 1920 by 1080 the limit is 33,177,600 bytes.
    return std::max(smallestCache, cacheSizeInFrames * frame.pixels.size() * sizeof(Pixel));
}

}

// The pixel count has to come from the members, since the parameters of the same names may be zero
// or negative.
Frame::Frame(int width, int height)
    : width(std::max(width, 1))
    , height(std::max(height, 1))
    , pixels(static_cast<std::size_t>(this->width) * this->height, barColor)
{
}

bool Frame::savePng(const std::string& path) const
{
    const OwnedSurface surface = surfaceOver(pixels.data(), width, height, CAIRO_FORMAT_RGB24);
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

struct Renderer::Implementation {
    Implementation(int width, int height, std::optional<std::size_t> cacheLimit)
        : frame(width, height)
        , cache(cacheLimit.value_or(usualCacheLimit(frame)))
        , compositor(viewOf(frame), stageColor, cache)
    {
    }

    // The order of these three matters: the cache's usual limit is read from the frame, and the
    // compositor is given the frame's pixels and the cache.
    Frame frame;
    TileCache cache;
    Compositor compositor;
    Stencils stencils;
    // What the frame shows, and where.
    DisplayList list;
    // None before the first render, which therefore counts as a change of area and repaints the
    // whole frame.
    std::optional<PixelRect> area;
};

Renderer::Renderer(int pixelWidth, int pixelHeight, std::optional<std::size_t> cacheLimit)
    : m_implementation(std::make_unique<Implementation>(pixelWidth, pixelHeight, cacheLimit))
{
}

Renderer::~Renderer() = default;

std::vector<PixelRect> Renderer::render(const Stage& stage)
{
    Implementation& self = *m_implementation;
    const PixelView view = viewOf(self.frame);
    const PixelRect area = stageArea(stage, view.area);
    DisplayList list = flattenStage(stage, view.area, self.stencils);
    markChangingPoses(self.list, list);

    std::vector<PixelRect> damage{view.area};
    if (self.area == area)
        damage = damageBetween(self.list, list);
    else
        view.fill(view.area, barColor);
    // Clipping to the stage area keeps the compositor off the bars.
    for (const PixelRect& part : damage)
        self.compositor.redraw(list, part.intersected(area));

    self.stencils.sweep();
    self.list = std::move(list);
    self.area = area;
    return damage;
}

const Frame& Renderer::frame() const
{
    return m_implementation->frame;
}

std::size_t Renderer::cachedBytes() const
{
    return m_implementation->cache.bytes();
}

void renderPlainly(const Stage& stage, Frame& frame)
{
    const PixelView view = viewOf(frame);
    view.fill(view.area, barColor);
    view.fill(stageArea(stage, view.area), stageColor);
    Stencils stencils;
    Painter(view).paint(flattenStage(stage, view.area, stencils));
}

}
