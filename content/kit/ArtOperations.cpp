/*
 * Works out what a picture shows by turning its layers into polygons and combining those.
 * Outlines, silhouettes, rims and likeness start from the joined area of what is painted, whatever
 * its colour. Regions, colouring pages and colour lists start from a walk down the layers that
 * leaves each colour with the part nothing solid hides. Several steps grow and shrink shapes by
 * small amounts to close or drop hairlines.
 */
#include "kit/ArtOperations.h"

#include "kit/Polygons.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace content {

namespace {

// Shapes that are meant to meet often leave a hairline between them.
constexpr double hairline = 0.4;
// A fainter layer only shades what is below it.
constexpr int solidAlpha = 170;
constexpr double darkBrightness = 0.3;

Polygons covered(const Art& art)
{
    Polygons all;
    for (const Layer& layer : art.layers()) {
        // A clear layer may be there just to widen the bounds, as under a round button, and covers
        // nothing.
        if (layer.paint.color.alpha() > 0)
            all = all.united(Polygons(layer));
    }
    return all;
}

std::map<Color, Polygons> visibleByColor(const Art& art)
{
    std::map<Color, Polygons> visible;
    Polygons hidden;
    // From the top down.
    const auto& layers = art.layers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // Such a layer neither shows nor hides: at opacity 0.6 (alpha 153) the colour below is
        // reported as if unshaded, while at 0.7 (178) the layer counts as solid.
        if (layer->paint.color.alpha() < solidAlpha)
            continue;
        Polygons painted(*layer);
        // One key for a colour at any solid opacity. A layer that is wholly hidden still leaves an
        // entry, with an empty area.
        Polygons& ofColor = visible[layer->paint.color.withAlpha(1)];
        ofColor = ofColor.united(painted.without(hidden));
        hidden = hidden.united(painted);
    }
    return visible;
}

bool isEyeLike(const Region& region, const Art& whole)
{
    Rect box = region.path.bounds();
    return region.color.brightness() < darkBrightness
        && std::max(box.width, box.height) < std::max(whole.width(), whole.height()) / 5;
}

// Narrow patches get a finer edge, which would otherwise swallow them.
Art edgeOf(const Region& region, double lineWidth)
{
    // For a line width of 5, a clearance of 4 gives 2.5, 8 gives 4, and 10 or more gives the full
    // 5.
    return line(region.path, palette::ink, std::min(lineWidth, std::max(lineWidth / 2, region.inner.clearance / 2)));
}

}

Path coverage(const Art& art)
{
    return covered(art).grown(hairline).grown(-hairline).toPath();
}

Art silhouette(const Art& art, Paint paint)
{
    return fill(coverage(art), std::move(paint));
}

Art rim(const Art& art, double width, Color color)
{
    return fill(covered(art).grown(width).toPath(), color);
}

Art withRim(const Art& art, double width, Color color)
{
    return rim(art, width, color) + art;
}

Path outerOutline(const Art& art, double smoothing)
{
    // With a smoothing of 6, growing closes gaps up to 12 wide, and shrinking by 5.6 leaves the
    // contour 0.4 outside the picture.
    auto parts = covered(art).grown(smoothing).withoutHoles().grown(-smoothing + hairline).islands();
    return parts.empty() ? Path{} : parts.front().withoutHoles().toPath();
}

Art clipped(const Art& art, const Path& window)
{
    Polygons opening(window);
    Rect openingBox = window.bounds();
    std::vector<Layer> kept;
    for (const Layer& layer : art.layers()) {
        if (!layer.path.bounds().grown(layer.lineWidth / 2).intersects(openingBox))
            continue;
        Polygons painted(layer);
        // A layer wholly inside keeps its curves and line width. A cut one becomes a filled shape,
        // even if it was a line, because the polygons already include the line's width.
        if (painted.without(opening).isEmpty())
            kept.push_back(layer);
        else
            kept.push_back({painted.intersected(opening).toPath(), layer.paint});
    }
    return Art(std::move(kept));
}

std::vector<Region> visibleRegions(const Art& art)
{
    std::vector<Region> regions;
    for (const auto& [color, visible] : visibleByColor(art)) {
        // Shrinking and growing again drops the hairlines where a lower layer peeps out along an edge.
        for (const Polygons& patch : visible.grown(-hairline).grown(2 * hairline).grown(-hairline).islands())
            regions.push_back({patch.toPath(), color, patch.area(), patch.innerPoint()});
    }
    // Stable, so regions of equal area keep the same order on every call.
    std::ranges::stable_sort(regions, std::greater{}, &Region::area);
    return regions;
}

ColoringPage coloringPage(const Art& art, double minimumWidth, double lineWidth)
{
    ColoringPage page;
    Art edges;
    for (Region& region : visibleRegions(art)) {
        // Edges are gathered apart and added last, so that they lie above the small coloured
        // patches. This has to come before the region is moved away.
        edges += edgeOf(region, lineWidth);
        // Clearance is a radius: with a minimum of 56, a region of clearance 28 can be touched and
        // one of 27 goes into `lines`.
        if (2 * region.inner.clearance >= minimumWidth)
            page.regions.push_back(std::move(region));
        else
            page.lines += fill(region.path, region.color);
    }
    page.lines += edges;
    return page;
}

Art lineArt(const Art& art, double lineWidth)
{
    Art result = silhouette(art, palette::white);
    for (const Region& region : visibleRegions(art)) {
        if (isEyeLike(region, art))
            result += fill(region.path, palette::ink);
        result += edgeOf(region, lineWidth);
    }
    return result;
}

std::vector<Color> colorsOf(const Art& art)
{
    // A multimap, because two colours may cover equal areas and neither may be lost.
    std::multimap<double, Color, std::greater<>> byArea;
    for (const auto& [color, visible] : visibleByColor(art)) {
        if (!visible.isEmpty())
            byArea.emplace(visible.area(), color);
    }
    std::vector<Color> colors;
    for (const auto& [area, color] : byArea)
        colors.push_back(color);
    return colors;
}

double likeness(const Art& first, const Art& second)
{
    constexpr double side = 48;
    Polygons one = covered(first.fitted(side));
    Polygons other = covered(second.fitted(side));
    double either = one.united(other).area();
    // Shared area over joined area: a shape that fills half of the other scores 0.5. Two pictures
    // that cover nothing count as alike, which also avoids dividing by zero.
    return either > 0 ? one.intersected(other).area() / either : 1;
}

}
