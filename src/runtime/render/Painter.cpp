/*
 * Paints display items, or one piece of art, into a view's pixels with Cairo. Each item saves the
 * state, clips to its bounds, and applies its matrix on top of the view's translation before it
 * fills or strokes. The clip is then read back in the drawing's units to leave out layers and line
 * segments that cannot show. Faded items and masks are first painted into Cairo groups.
 */
#include "runtime/render/Painter.h"

#include "runtime/Bitmap.h"
#include "runtime/render/CairoPath.h"

#include <cmath>

namespace plinkwood {

namespace {

using OwnedPattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

// Below this scale, the quick filter would skip some of a bitmap's pixels.
constexpr double smallestBilinearScale = 0.5;

// Ties a restore to each save, in reverse order of nesting. A copy would restore twice, so copying
// is ruled out.
class SavedState {
public:
    explicit SavedState(cairo_t* cairo)
        : m_cairo(cairo)
    {
        cairo_save(cairo);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() { cairo_restore(m_cairo); }

private:
    cairo_t* m_cairo;
};

std::array<double, 3> channelsOf(Rgb color)
{
    // The colour 0xff8000 becomes 1, 0.502 and 0.
    return {(color >> 16 & 0xff) / 255.0, (color >> 8 & 0xff) / 255.0, (color & 0xff) / 255.0};
}

OwnedPattern patternOf(const Gradient& gradient, const ColorTransform& colors)
{
    const auto [from, to] = std::pair(gradient.from, gradient.to);
    // A radial gradient is centred on its first point and reaches its full radius at the second.
    OwnedPattern pattern(gradient.radial
            ? cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, from.distanceTo(to))
            : cairo_pattern_create_linear(from.x, from.y, to.x, to.y));
    for (const Gradient::Stop& stop : gradient.stops) {
        // The colour transform leaves the stop's alpha alone. Cairo expects these colours not to
        // be multiplied by it.
        const auto [red, green, blue] = channelsOf(colors.apply(stop.color));
        cairo_pattern_add_color_stop_rgba(pattern.get(), stop.offset, red, green, blue, stop.alpha);
    }
    return pattern;
}

// In such a path each verb has exactly one point, which lets addSegmentsNear use one index for
// both.
bool isPolyline(const Path& path)
{
    return std::ranges::all_of(
        path.verbs(), [](Path::Verb verb) { return verb == Path::Verb::Move || verb == Path::Verb::Line; });
}

bool mayCross(Point from, Point to, const Rect& box)
{
    // Compares only the segment's bounding box. A diagonal that passes a corner may be let through
    // needlessly, but no segment that touches the box is lost.
    return std::max(from.x, to.x) >= box.x && std::min(from.x, to.x) <= box.right() && std::max(from.y, to.y) >= box.y
        && std::min(from.y, to.y) <= box.bottom();
}

std::vector<Pixel> recolored(std::span<const Pixel> pixels, const ColorTransform& colors)
{
    std::vector<Pixel> result(pixels.size());
    std::ranges::transform(pixels, result.begin(),
        [&](Pixel pixel) { return premultiplied(colors.apply(straightColor(pixel)), opacityOf(pixel)); });
    return result;
}

}

OwnedSurface surfaceOver(const Pixel* pixels, int width, int height, cairo_format_t format)
{
    // Cairo takes only a pointer to writable bytes. A surface used as a source is just read.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(pixels));
    return OwnedSurface(
        cairo_image_surface_create_for_data(bytes, format, width, height, width * static_cast<int>(sizeof(Pixel))));
}

Painter::Painter(const PixelView& view)
    : m_cairo(cairo_create(surfaceOver(view.pixels, view.area.width, view.area.height).get()))
{
    // Lets callers use the plane's coordinates: for a view that starts at (100, 50), that point
    // lands on the first pixel. The context holds its own reference to the surface, so the
    // temporary one may go.
    cairo_translate(cairo(), -view.area.x, -view.area.y);
    // With round caps, a line of no length still shows as a dot.
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

void Painter::paint(std::span<const DisplayItem> items)
{
    for (std::size_t index = 0; index < items.size(); index += 1 + items[index].maskedCount) {
        const DisplayItem& item = items[index];
        const SavedState saved(cairo());
        clipTo(item.bounds);
        if (item.isMask())
            paintMasked(item, items.subspan(index + 1, item.maskedCount));
        else
            paintItem(item);
    }
}

void Painter::paint(const Art& art, const PixelRect& part)
{
    const SavedState saved(cairo());
    clipTo(part);
    paintArt(art, {});
}

void Painter::paintItem(const DisplayItem& item)
{
    if (item.opacity == fullOpacity) {
        paintArt(item.art, item.origin);
        return;
    }
    // Fades the finished picture, so that overlapping layers of one drawing do not show through
    // each other.
    cairo_push_group(cairo());
    paintArt(item.art, item.origin);
    cairo_pop_group_to_source(cairo());
    cairo_paint_with_alpha(cairo(), static_cast<double>(item.opacity) / fullOpacity);
}

void Painter::paintMasked(const DisplayItem& mask, std::span<const DisplayItem> inside)
{
    // The first group gives the mask's shape, of which only the alpha counts; the second collects
    // the items inside, nested masks included. The group's pattern belongs to the caller, hence
    // the owner.
    cairo_push_group(cairo());
    paintArt(mask.art, mask.origin);
    const OwnedPattern coverage(cairo_pop_group(cairo()));
    cairo_push_group(cairo());
    paint(inside);
    cairo_pop_group_to_source(cairo());
    cairo_mask(cairo(), coverage.get());
}

void Painter::paintArt(const Art& art, Point origin)
{
    const SavedState saved(cairo());
    const Matrix& pose = art.look.matrix;
    const cairo_matrix_t matrix{pose.a, pose.b, pose.c, pose.d, origin.x, origin.y};
    cairo_transform(cairo(), &matrix);
    if (art.drawing)
        paintDrawing(*art.drawing, art.look.colors);
    else
        paintBitmap(*art.bitmap, art.look);
}

void Painter::paintDrawing(const Drawing& drawing, const ColorTransform& colors)
{
    // Must come after paintArt has set the matrix, since Cairo answers in the units then in force.
    const Rect visible = visibleBox();
    for (const Drawing::Layer& layer : drawing.layers()) {
        if (!layer.paintedBounds().overlaps(visible))
            continue;
        setPaint(layer.paint, colors);
        // A stroke reaches half its width beyond the path, so the box grows by that much. Fills
        // get the whole path, because a missing segment would change their shape.
        if (layer.lineWidth > 0 && isPolyline(layer.path))
            addSegmentsNear(layer.path, visible.inflated(layer.lineWidth / 2));
        else
            addPath(cairo(), layer.path);

        if (layer.lineWidth > 0) {
            // Stroking, like filling, also clears the path, so the next layer starts with an empty
            // one.
            cairo_set_line_width(cairo(), layer.lineWidth);
            cairo_stroke(cairo());
        } else {
            cairo_fill(cairo());
        }
    }
}

void Painter::paintBitmap(const Bitmap& bitmap, const Look& look)
{
    // Declared out here because the surface only points at these pixels, which must last until the
    // fill below.
    const auto tinted
        = look.colors == ColorTransform{} ? std::vector<Pixel>() : recolored(bitmap.pixels(), look.colors);
    const Pixel* pixels = tinted.empty() ? bitmap.pixels().data() : tinted.data();
    const OwnedSurface surface = surfaceOver(pixels, bitmap.pixelWidth(), bitmap.pixelHeight());
    // The length that one step along a bitmap's row has on the device: a scale of 0.25 takes the
    // slower filter, 0.8 the quick one.
    const bool isMuchReduced = std::hypot(look.matrix.a, look.matrix.b) < smallestBilinearScale;

    cairo_set_source_surface(cairo(), surface.get(), 0, 0);
    // Repeats the border pixels outwards, so that smoothing does not mix transparency into the
    // edges.
    cairo_pattern_set_extend(cairo_get_source(cairo()), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cairo()), isMuchReduced ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_rectangle(cairo(), 0, 0, bitmap.pixelWidth(), bitmap.pixelHeight());
    cairo_fill(cairo());
}

void Painter::setPaint(const Paint& paint, const ColorTransform& colors)
{
    if (paint.gradient) {
        // The temporary pattern may go at once, as Cairo keeps its own reference.
        cairo_set_source(cairo(), patternOf(*paint.gradient, colors).get());
        return;
    }
    const auto [red, green, blue] = channelsOf(colors.apply(paint.color));
    cairo_set_source_rgba(cairo(), red, green, blue, paint.alpha);
}

// Of a child's long scribble, only a few segments matter to the spot that is being redrawn.
void Painter::addSegmentsNear(const Path& polyline, const Rect& box)
{
    const auto& points = polyline.points();
    bool isPenDown = false;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Point from = points[index - 1];
        const Point to = points[index];
        const bool isWanted = polyline.verbs()[index] == Path::Verb::Line && mayCross(from, to, box);
        // A skipped segment or a move lifts the pen. If segments 2, 3 and 5 are wanted, 2 and 3
        // stay joined and 5 starts afresh.
        if (isWanted && !isPenDown)
            cairo_move_to(cairo(), from.x, from.y);
        if (isWanted)
            cairo_line_to(cairo(), to.x, to.y);
        isPenDown = isWanted;
    }
}

void Painter::clipTo(const PixelRect& area)
{
    // Clipping only ever narrows what is there, so the callers hold a SavedState to get the wider
    // clip back.
    cairo_rectangle(cairo(), area.x, area.y, area.width, area.height);
    cairo_clip(cairo());
}

Rect Painter::visibleBox() const
{
    double left, top, right, bottom;
    // For turned art this is the box around the clip in the drawing's units, so it may be larger
    // than the clip but not smaller.
    cairo_clip_extents(cairo(), &left, &top, &right, &bottom);
    return {left, top, right - left, bottom - top};
}

}
