/*
 * Collects painted paths as layers and keeps two running boxes, one of all layers and one of those
 * that show. Adding a layer or a line goes through topLayerChanged, which widens both. A raster
 * cache stores lineage and progress, and later asks paintedSince for the box to mend.
 */
#include "runtime/Drawing.h"

#include <algorithm>

namespace plinkwood {

namespace {

// The box that changed when moveTo and lineTo extended a layer that had that many points.
Rect extensionOf(const Drawing::Layer& layer, std::size_t earlierPoints)
{
    const auto& points = layer.path.points();
    const std::size_t added = points.size() - earlierPoints;
    const Rect whole = layer.paintedBounds();
    if (added == 0 || whole.isEmpty())
        return {};
    // A fill can change far from its new points, so it counts whole. With one verb to a point,
    // rbegin()[added] is the last earlier verb; after a Close the next line need not start at the
    // last point.
    if (layer.lineWidth <= 0 || earlierPoints == 0 || layer.path.verbs().rbegin()[added] == Path::Verb::Close)
        return whole;

    Rect box;
    // Starts one point early, as the first new line leaves from there: growing from 3 points to 5
    // covers indices 2, 3 and 4.
    for (std::size_t index = earlierPoints - 1; index < points.size(); ++index)
        box = box.united(Rect{points[index].x, points[index].y}.inflated(layer.lineWidth / 2));
    return box.intersected(whole);
}

}

std::uint64_t newRevision()
{
    // Each thread counts for itself from 1, so no lock is needed.
    thread_local std::uint64_t last = 0;
    return ++last;
}

Rect Drawing::Layer::paintedBounds() const
{
    // A gradient counts as painted whatever the alpha of its stops.
    const auto box = path.bounds();
    return box && (paint.gradient || paint.alpha > 0) ? box->inflated(lineWidth / 2) : Rect{};
}

Drawing::Drawing()
    : m_lineage(newRevision())
{
}

void Drawing::fill(Path path, Paint paint)
{
    stroke(std::move(path), std::move(paint), 0);
}

void Drawing::stroke(Path path, Paint paint, double lineWidth)
{
    m_layers.push_back({std::move(path), std::move(paint), lineWidth});
    topLayerChanged();
}

void Drawing::clear()
{
    m_layers.clear();
    m_bounds = {};
    m_paintedBounds = {};
    // Layers are gone, so an earlier Progress could point past the end; a new lineage tells caches
    // to drop it.
    m_lineage = newRevision();
}

void Drawing::beginLine(double lineWidth, Paint paint, Point start)
{
    stroke(Path(), std::move(paint), lineWidth);
    moveTo(start);
}

void Drawing::moveTo(Point point)
{
    // The boxes wait for the next lineTo, since a move paints nothing.
    if (!m_layers.empty())
        m_layers.back().path.moveTo(point);
}

void Drawing::lineTo(Point point)
{
    if (m_layers.empty())
        return;
    m_layers.back().path.lineTo(point);
    topLayerChanged();
}

bool Drawing::contains(Point point) const
{
    return m_bounds.contains(point) && std::ranges::any_of(m_layers, [&](const Layer& layer) {
        return layer.lineWidth > 0 ? layer.path.touches(point, layer.lineWidth) : layer.path.contains(point);
    });
}

bool Drawing::paints(Point point) const
{
    return m_bounds.contains(point) && std::ranges::any_of(m_layers, [&](const Layer& layer) {
        return !layer.paintedBounds().isEmpty()
            && (layer.lineWidth > 0 ? layer.path.touches(point, layer.lineWidth) : layer.path.contains(point));
    });
}

Drawing::Progress Drawing::progress() const
{
    return {m_layers.size(), m_layers.empty() ? 0 : m_layers.back().path.points().size()};
}

Rect Drawing::paintedSince(Progress earlier) const
{
    // Only the layer that was on top can have grown. From {2, 5}, layer 1 is checked for points
    // after the fifth, and layers from 2 on count whole. The Progress must be of the current
    // lineage.
    Rect box = earlier.layers > 0 ? extensionOf(m_layers[earlier.layers - 1], earlier.points) : Rect{};
    for (std::size_t index = earlier.layers; index < m_layers.size(); ++index)
        box = box.united(m_layers[index].paintedBounds());
    return box;
}

void Drawing::topLayerChanged()
{
    const Layer& layer = m_layers.back();
    if (auto box = layer.path.bounds())
        m_bounds = m_bounds.united(box->inflated(layer.lineWidth / 2));
    m_paintedBounds = m_paintedBounds.united(layer.paintedBounds());
}

}
