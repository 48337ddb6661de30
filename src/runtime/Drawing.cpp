#include "runtime/Drawing.h"

#include <algorithm>

namespace plinkwood {

std::uint64_t newRevision()
{
    thread_local std::uint64_t last = 0;
    return ++last;
}

Drawing::Drawing()
    : m_revision(newRevision())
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
    m_revision = newRevision();
}

void Drawing::beginLine(double lineWidth, Paint paint, Point start)
{
    stroke(Path(), std::move(paint), lineWidth);
    moveTo(start);
}

void Drawing::moveTo(Point point)
{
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

void Drawing::topLayerChanged()
{
    const Layer& layer = m_layers.back();
    if (auto box = layer.path.bounds())
        m_bounds = m_bounds.united(box->inflated(layer.lineWidth / 2));
    m_revision = newRevision();
}

}
