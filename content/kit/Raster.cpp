/*
 * Draws art with Cairo into an image in memory and hands it out as pixels or as a PNG. The shared
 * work is in draw, which maps the view onto the pixels and then traces, paints and fills or
 * strokes one layer after another, the first at the bottom. rasterise copies the result and undoes
 * Cairo's premultiplied alpha, while encodePng streams it through Cairo's encoder. writePng
 * derives the pixel size from the art's bounds and stores those bytes.
 */
#include "kit/Raster.h"

#include "pipeline/Files.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <stdexcept>

namespace content {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

void trace(cairo_t* context, const Path& path)
{
    // Points lie in one flat list beside the verbs: a cubic takes three, a move or line one, a
    // close none. The pointer must advance by just that much, or the verbs that follow read the
    // wrong points.
    const Point* next = path.points().data();
    for (Verb verb : path.verbs()) {
        if (verb == Verb::Close) {
            cairo_close_path(context);
        } else if (verb == Verb::Cubic) {
            cairo_curve_to(context, next[0].x, next[0].y, next[1].x, next[1].y, next[2].x, next[2].y);
            next += 3;
        } else {
            (verb == Verb::Move ? cairo_move_to : cairo_line_to)(context, next->x, next->y);
            ++next;
        }
    }
}

void setPaint(cairo_t* context, const Paint& paint)
{
    if (!paint.gradient) {
        Color color = paint.color;
        cairo_set_source_rgba(
            context, color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0, color.alpha() / 255.0);
        return;
    }
    const auto& [radial, from, to, stops] = *paint.gradient;
    cairo_pattern_t* pattern = radial
        ? cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, distance(from, to))
        : cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    for (auto [offset, color] : stops)
        cairo_pattern_add_color_stop_rgba(
            pattern, offset, color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0, color.alpha() / 255.0);
    cairo_set_source(context, pattern);
    // The context holds its own reference to the pattern, so ours is given up here.
    cairo_pattern_destroy(pattern);
}

Surface draw(const Art& art, const Rect& view, int width, int height, Edges edges)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    cairo_t* context = cairo_create(surface.get());
    cairo_scale(context, width / view.width, height / view.height);
    // Cairo applies the later call to the coordinates first, so the view's corner moves to the
    // origin before the scaling. With a view that starts at -100 and is 200 wide, on 400 pixels, x
    // = 50 lands at (50 + 100) * 2 = 300.
    cairo_translate(context, -view.x, -view.y);
    cairo_set_antialias(context, edges == Edges::Hard ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    for (const Layer& layer : art.layers()) {
        trace(context, layer.path);
        setPaint(context, layer.paint);
        cairo_set_fill_rule(
            context, layer.path.fillRule() == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        // Filling or stroking also clears the current path, so the next layer starts afresh.
        cairo_set_line_width(context, layer.lineWidth);
        (layer.lineWidth > 0 ? cairo_stroke : cairo_fill)(context);
    }
    // A context keeps its first error and ignores later drawing, so one look after the loop covers
    // all layers. It has to come before the context is destroyed.
    cairo_status_t status = cairo_status(context);
    cairo_destroy(context);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot draw the picture: ") + cairo_status_to_string(status));
    // Pending drawing must reach the memory before rasterise reads it directly.
    cairo_surface_flush(surface.get());
    return surface;
}

Color unpremultiplied(Color color)
{
    if (color.alpha() == 0)
        return {};
    // Premultiplied channels do not exceed alpha, so the result fits a byte: 64 at alpha 128
    // becomes 64 * 255 / 128 = 127, rounded down. Alpha 0 has been dealt with above, as it would
    // divide by zero.
    auto restore = [color](int channel) { return static_cast<std::uint32_t>(channel * 255 / color.alpha()); };
    return {
        (color.argb & 0xff000000) | restore(color.red()) << 16 | restore(color.green()) << 8 | restore(color.blue())};
}

}

Color Bitmap::at(int x, int y) const
{
    return pixels.at(static_cast<size_t>(y * width + x));
}

Bitmap rasterise(const Art& art, const Rect& view, int width, int height, Edges edges)
{
    Surface surface = draw(art, view, width, height, edges);
    const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    Bitmap bitmap{width, height, {}};
    // Pixels of this format take four bytes each, so rows follow one another without padding and
    // can be copied in one run.
    std::transform(words, words + width * height, std::back_inserter(bitmap.pixels),
        [](std::uint32_t word) { return unpremultiplied({word}); });
    return bitmap;
}

std::string encodePng(const Art& art, const Rect& view, int width, int height)
{
    std::string bytes;
    // Cairo hands over the file in pieces. The lambda captures nothing so that it can serve as a C
    // callback, and the string arrives through `target`.
    auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(draw(art, view, width, height, Edges::Smooth).get(), append, &bytes)
        != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode the picture as a PNG");
    return bytes;
}

void writePng(const Art& art, const std::string& file, double scale)
{
    // At least one pixel each way, so that very thin or strongly reduced art still has a surface
    // to be drawn on.
    auto pixels = [scale](double length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    writeFile(file, encodePng(art, art.bounds(), pixels(art.width()), pixels(art.height())));
}

}
