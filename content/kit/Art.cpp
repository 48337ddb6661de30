/*
 * Builds vector pictures as shared, unchangeable lists of layers with their bounds measured in
 * advance. Transforming or fading copies the layers, alters the copy and passes it through the
 * list constructor, which drops empty layers and measures again. Adding one picture to another
 * skips that step and joins the two lists and bounds directly. The placing helpers read the stored
 * bounds, work out a move or a fit from them and end in `transformed`.
 */
#include "kit/Art.h"

#include <algorithm>

namespace content {

Gradient linearGradient(Point from, Color first, Point to, Color last)
{
    return {false, from, to, {{0, first}, {1, last}}};
}

Gradient radialGradient(Point centre, double radius, Color inner, Color outer)
{
    return {true, centre, centre + Point{radius, 0}, {{0, inner}, {1, outer}}};
}

Paint::Paint(Color plain)
    : color(plain)
{
}

// The colour has to be mixed before `blend` is moved away, which holds because `color` is declared
// before `gradient`. Stops between the first and the last do not count, and a gradient without
// stops throws.
Paint::Paint(Gradient blend)
    : color(blend.stops.at(0).color.mixed(blend.stops.back().color, 0.5))
    , gradient(std::move(blend))
{
}

Art::Art(std::vector<Layer> layers)
{
    std::erase_if(layers, [](const Layer& layer) { return layer.path.isEmpty(); });
    for (const Layer& layer : layers)
        m_bounds = m_bounds.united(layer.path.bounds().grown(layer.lineWidth / 2));
    m_layers = std::make_shared<const std::vector<Layer>>(std::move(layers));
}

const std::vector<Layer>& Art::layers() const
{
    static const std::vector<Layer> none;
    return m_layers ? *m_layers : none;
}

Art& Art::operator+=(const Art& above)
{
    // Other pictures may share the old list, so the joined one is built in a copy. This also lets
    // a picture be added to itself.
    std::vector<Layer> both = layers();
    both.insert(both.end(), above.layers().begin(), above.layers().end());
    m_bounds = m_bounds.united(above.m_bounds);
    m_layers = std::make_shared<const std::vector<Layer>>(std::move(both));
    return *this;
}

Art Art::transformed(const Transform& transform) const
{
    std::vector<Layer> result = layers();
    for (Layer& layer : result) {
        layer.path = layer.path.transformed(transform);
        layer.lineWidth *= transform.magnification();
        if (auto& gradient = layer.paint.gradient) {
            gradient->from = transform.apply(gradient->from);
            gradient->to = transform.apply(gradient->to);
        }
    }
    return Art(std::move(result));
}

Art Art::moved(Point by) const
{
    return transformed(Transform::move(by));
}

Art Art::scaled(double factor) const
{
    return scaled(factor, factor);
}

Art Art::scaled(double x, double y) const
{
    return transformed(Transform::scale(x, y));
}

Art Art::turned(double degrees) const
{
    return transformed(Transform::turn(degrees));
}

Art Art::flipped() const
{
    return scaled(-1, 1);
}

Art Art::faded(double opacity) const
{
    // `alpha()` runs to 255 but `withAlpha` takes 0 to 1: fading alpha 51 by 0.5 gives 0.1.
    auto fade = [opacity](Color& color) { color = color.withAlpha(opacity * color.alpha() / 255); };
    std::vector<Layer> result = layers();
    for (Layer& layer : result) {
        fade(layer.paint.color);
        if (!layer.paint.gradient)
            continue;
        for (GradientStop& stop : layer.paint.gradient->stops)
            fade(stop.color);
    }
    return Art(std::move(result));
}

Art Art::centred(Point centre) const
{
    return moved(centre - m_bounds.centre());
}

Art Art::standingOn(Point foot) const
{
    return moved(foot - m_bounds.at(0.5, 1));
}

Art Art::fitted(Size box) const
{
    return fittedInto(Rect::around({}, box));
}

Art Art::fitted(double side) const
{
    return fitted(Size{side, side});
}

Art Art::fittedInto(const Rect& box) const
{
    return transformed(Transform::fit(m_bounds, box));
}

Art fill(Path path, Paint paint)
{
    return Art({Layer{std::move(path), std::move(paint), 0}});
}

Art line(Path path, Paint paint, double width)
{
    return Art({Layer{std::move(path), std::move(paint), width}});
}

Art outlined(const Path& path, Paint inside, Paint edge, double width)
{
    return fill(path, std::move(inside)) + line(path, std::move(edge), width);
}

}
