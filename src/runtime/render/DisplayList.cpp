/*
 * Flattens a tree of nodes into a list of items, lowest first, with each mask directly before the
 * items it cuts. A Context is copied on the way down, so siblings do not affect one another. A
 * node passes through its pose, its scroll window, its mask and then its content; whatever has
 * pixels ends in addArt, which drops what cannot be seen. The items point into the nodes and the
 * stencils, so both must stay as they are while the list is used.
 */
#include "runtime/render/DisplayList.h"

#include "runtime/Bitmap.h"
#include "runtime/Stage.h"

#include <cmath>

namespace plinkwood {

namespace {

// Cairo's fixed-point numbers end a little beyond this. Art that reaches further is not drawn.
constexpr double farthestPixel = 1 << 21;
constexpr double smallestAreaScale = 1e-10;
// Art that reaches no further from its origin, in its own units, has its scale and rotation rounded.
constexpr double smallArtReach = 256;
// A bitmap that would be shown within this many pixels of its own size is shown pixel for pixel.
constexpr double bitmapSizeTolerance = 1.5;

bool isWithinReach(Point point)
{
    // A NaN fails the comparisons and so counts as out of reach.
    return std::abs(point.x) < farthestPixel && std::abs(point.y) < farthestPixel;
}

bool isDrawable(const Matrix& matrix)
{
    // The determinant tells how much areas grow. Near zero the art collapses to a line and the
    // matrix has no usable inverse, which Cairo requires. Scaling by 0.001 both ways gives 1e-6
    // and is still drawn.
    const double areaScale = std::abs(matrix.a * matrix.d - matrix.b * matrix.c);
    return std::isfinite(areaScale) && areaScale > smallestAreaScale;
}

bool isFinite(const ColorTransform& colors)
{
    const auto finite = [](float value) { return std::isfinite(value); };
    return std::ranges::all_of(colors.multiplier, finite) && std::ranges::all_of(colors.offset, finite);
}

bool isUpright(const Matrix& matrix)
{
    return matrix.b == 0 && matrix.c == 0;
}

Matrix withoutMove(const Matrix& matrix)
{
    return {matrix.a, matrix.b, matrix.c, matrix.d};
}

PixelRect nearestPixels(const Rect& box)
{
    const auto nearest = [](double value) {
        // The limits come before the rounding, so the cast to int cannot overflow; fmax turns a
        // NaN into the lower limit.
        return static_cast<int>(std::lround(std::fmin(std::fmax(value, -farthestPixel), farthestPixel)));
    };
    return PixelRect::between(nearest(box.x), nearest(box.y), nearest(box.right()), nearest(box.bottom()));
}

// Rounds so finely that no point moves by more than a fraction of a pixel. A tween that sways or pulses a thing then
// comes back to poses that are in the cache, at whatever moments its frames fall.
Matrix roundedPose(const Matrix& matrix, const Rect& box)
{
    const double reach = std::max({1.0, -box.x, -box.y, box.right(), box.bottom()});
    if (reach > smallArtReach)
        return matrix;
    // Four times the largest power of two within the reach. A reach of 100 gives 4 * 64 = 256
    // steps, so an entry changes by at most 1/512, and a point 100 units out moves by less than
    // 0.2 pixels for each entry.
    const double steps = std::ldexp(4.0, std::ilogb(reach));
    const auto rounded = [steps](double value) { return std::rint(value * steps) / steps; };
    return {rounded(matrix.a), rounded(matrix.b), rounded(matrix.c), rounded(matrix.d)};
}

bool isNearlyPixelForPixel(const Matrix& matrix, const Rect& box)
{
    // A bitmap 100 pixels wide at scale 1.01 is one pixel off and passes; at 1.02 it is two off
    // and stays scaled. A mirrored one fails, as its difference is at least 2.
    return isUpright(matrix) && std::abs(matrix.a - 1) * box.width <= bitmapSizeTolerance
        && std::abs(matrix.d - 1) * box.height <= bitmapSizeTolerance;
}

const std::shared_ptr<const Path>& unitSquare()
{
    // Stencils are looked up by the path's pointer, so sharing one square gives all turned windows
    // a single stencil.
    static const auto square = std::make_shared<const Path>(Path::rectangle({0, 0, 1, 1}));
    return square;
}

Matrix fitOf(const Stage& stage, const PixelRect& frame)
{
    return stage.fitInto({static_cast<double>(frame.width), static_cast<double>(frame.height)});
}

// What a node hands down to its children.
struct Context {
    Matrix matrix;
    PixelRect clip;
    ColorTransform colors;
    // The product of the alphas on the way down. It fades each item separately, not the subtree as
    // one picture.
    double alpha = 1;
    const void* mask = nullptr;
};

class Flattener {
public:
    enum class Rounding { None, ToPixels };

    Flattener(Stencils& stencils, Rounding rounding)
        : m_stencils(stencils)
        , m_rounding(rounding)
    {
    }

    DisplayList takeList() { return std::move(m_list); }

    void addNode(const Node& node, const Context& parent)
    {
        // Written so that a NaN alpha is skipped too. The whole subtree goes with the node.
        if (!node.isVisible() || !(node.alpha() > 0))
            return;
        Context context = parent;
        context.alpha *= std::min(node.alpha(), 1.0);
        // The position is mapped by the parent's matrix; the node's own scale and turn then apply
        // around that point.
        context.matrix = moved(parent.matrix, node.position()) * withoutMove(node.matrix());
        if (const auto& window = node.scrollWindow())
            addWindowed(node, context, window->size());
        else
            addMasked(node, context);
    }

    // The context's origin is the window's top-left corner.
    void addWindowed(const Node& node, Context context, Size size)
    {
        // Stretches the unit square to the window. It is taken before the next line, because
        // scrolling moves the content and not the window.
        const Matrix window = context.matrix * Matrix{size.width, 0, 0, size.height};
        context.matrix = moved(context.matrix, node.scrollWindow()->topLeft() * -1);
        // An upright window needs no more than a narrower clip; a turned one has slanted edges and
        // must be cut by a mask.
        if (!isUpright(window)) {
            cut(&node.scrollWindow(), unitSquare(), window, context,
                [&](const Context& inside) { addMasked(node, inside); });
            return;
        }
        context.clip = context.clip.intersected(nearestPixels(window.map(Rect{0, 0, 1, 1})));
        if (!context.clip.isEmpty())
            addMasked(node, context);
    }

    void addMasked(const Node& node, const Context& context)
    {
        // The context is already scrolled here, so the mask moves along with the content it cuts.
        if (node.mask())
            cut(&node.mask(), node.mask(), context.matrix, context,
                [&](const Context& inside) { addContent(node, inside); });
        else
            addContent(node, context);
    }

private:
    // Each move is rounded by itself, so the parts of a moving thing keep their distances to the pixel.
    Matrix moved(Matrix matrix, Point by) const
    {
        // With a parent at 10.4 and a child 5.3 further on, this gives 10 + 5 = 15, where rounding
        // the sum would give 16.
        const Point offset = withoutMove(matrix).map(by);
        matrix.tx += m_rounding == Rounding::ToPixels ? std::rint(offset.x) : offset.x;
        matrix.ty += m_rounding == Rounding::ToPixels ? std::rint(offset.y) : offset.y;
        return matrix;
    }

    void cut(const void* identity, const std::shared_ptr<const Path>& path, const Matrix& matrix, Context context,
        const auto& addInside)
    {
        // Kept as an index, since adding the items inside may move the list in memory.
        const std::size_t index = m_list.size();
        // Colours and alpha are left at their defaults, so that fading the node does not weaken
        // the mask's coverage. If the mask cannot be seen, nothing inside it is added.
        if (!addDrawing(identity, m_stencils.of(path), {.matrix = matrix, .clip = context.clip, .mask = context.mask}))
            return;
        context.clip = m_list[index].bounds;
        context.mask = identity;
        addInside(context);

        DisplayItem& mask = m_list[index];
        mask.maskedCount = m_list.size() - index - 1;
        // Shrinks the bounds from the mask's shape to what is really inside. A mask of 200 by 200
        // pixels around one item of 20 by 20 gets the item's bounds.
        mask.bounds = {};
        for (std::size_t inside = index + 1; inside < m_list.size(); ++inside)
            mask.bounds = mask.bounds.united(m_list[inside].bounds);
        // With nothing inside, the count is zero and the mask would be drawn as an ordinary item.
        // It is then the last in the list, so popping removes it.
        if (!mask.isMask())
            m_list.pop_back();
    }

    void addContent(const Node& node, Context context)
    {
        if (node.colorTransform() != ColorTransform{}) {
            context.colors = context.colors * node.colorTransform();
            // Drops the children as well, since they would inherit the same colours.
            if (!isFinite(context.colors))
                return;
        }
        const Drawing* drawing = node.drawing();
        // Added before the children, so it lies beneath them.
        if (drawing)
            addDrawing(&node, *drawing, context);
        if (const auto* container = node.as<Container>()) {
            for (const auto& child : container->childList())
                addNode(*child, context);
        } else if (const auto* bitmap = drawing ? nullptr : node.as<Bitmap>()) {
            addBitmap(*bitmap, context);
        }
    }

    bool addDrawing(const void* identity, const Drawing& drawing, const Context& context)
    {
        const Rect box = drawing.paintedBounds();
        Matrix matrix = withoutMove(context.matrix);
        if (m_rounding == Rounding::ToPixels)
            matrix = roundedPose(matrix, box);
        const Look look{drawing.lineage(), matrix, context.colors};
        return addArt(identity, {.drawing = &drawing, .look = look, .progress = drawing.progress()}, box, context);
    }

    void addBitmap(const Bitmap& bitmap, const Context& context)
    {
        const Rect box{0, 0, static_cast<double>(bitmap.pixelWidth()), static_cast<double>(bitmap.pixelHeight())};
        // At density 2 this halves the bitmap, which cancels a context that doubles it, and the
        // pixels are shown one to one.
        const Matrix matrix = withoutMove(context.matrix) * Matrix::scaling(1 / bitmap.density());
        const Look look{bitmap.revision(), isNearlyPixelForPixel(matrix, box) ? Matrix{} : matrix, context.colors};
        addArt(&bitmap, {.bitmap = &bitmap, .look = look}, box, context);
    }

    // False when nothing of the art can be seen.
    bool addArt(const void* identity, Art art, const Rect& box, const Context& context)
    {
        const Point origin{context.matrix.tx, context.matrix.ty};
        // An alpha too small to round to one step of opacity counts as invisible.
        const auto opacity = static_cast<Opacity>(std::lrint(context.alpha * fullOpacity));
        if (opacity == 0 || box.isEmpty() || !isWithinReach(origin) || !isDrawable(art.look.matrix))
            return false;
        art.extent = art.pixelsOf(box);
        DisplayItem item{{}, 0, identity, context.mask, art, origin, context.clip, opacity};
        // An origin of 3.7 is cut to 3 here; the spare pixel in the extent makes up for the 0.7.
        item.bounds = item.toDevice(art.extent).intersected(context.clip);
        if (item.bounds.isEmpty())
            return false;
        m_list.push_back(item);
        return true;
    }

    Stencils& m_stencils;
    Rounding m_rounding;
    DisplayList m_list;
};

}

PixelRect Art::pixelsOf(const Rect& box) const
{
    const Rect mapped = look.matrix.map(box);
    if (box.isEmpty() || !isWithinReach(mapped.topLeft()) || !isWithinReach({mapped.right(), mapped.bottom()}))
        return {};
    // One pixel more all round leaves room for smoothed edges, and for an origin between pixels.
    const auto before = [](double value) { return static_cast<int>(std::floor(value)) - 1; };
    // A box mapped to 2.3 to 7.5 yields pixels 1 to 9, the end not included.
    const auto after = [](double value) { return static_cast<int>(std::ceil(value)) + 1; };
    return PixelRect::between(before(mapped.x), before(mapped.y), after(mapped.right()), after(mapped.bottom()));
}

const Drawing& Stencils::of(const std::shared_ptr<const Path>& path)
{
    // The key shares ownership of the path, so its address cannot be reused while the entry lives.
    // Entries of an unordered_map stay in place when it grows, so the returned reference holds
    // until a sweep erases it.
    const auto [entry, isNew] = m_stencils.try_emplace(path);
    if (isNew)
        entry->second.drawing.fill(*path, {});
    entry->second.isInUse = true;
    return entry->second.drawing;
}

void Stencils::sweep()
{
    // A stencil outlives the first sweep after its last use, which clears its mark, and goes in
    // the second.
    std::erase_if(m_stencils, [](const auto& entry) { return !entry.second.isInUse; });
    for (auto& [path, stencil] : m_stencils)
        stencil.isInUse = false;
}

PixelRect stageArea(const Stage& stage, const PixelRect& frame)
{
    const Rect whole{0, 0, stage.stageWidth(), stage.stageHeight()};
    return nearestPixels(fitOf(stage, frame).map(whole)).intersected(frame);
}

DisplayList flattenStage(const Stage& stage, const PixelRect& frame, Stencils& stencils)
{
    Flattener flattener(stencils, Flattener::Rounding::ToPixels);
    // The clip keeps everything off the bars around the stage.
    flattener.addNode(stage, {fitOf(stage, frame), stageArea(stage, frame)});
    return flattener.takeList();
}

DisplayList flattenInOwnUnits(const Node& node, double pixelsPerUnit, const PixelRect& area, Stencils& stencils)
{
    const Matrix scaling = Matrix::scaling(pixelsPerUnit);
    Flattener flattener(stencils, Flattener::Rounding::None);
    if (const auto& window = node.scrollWindow())
        flattener.addWindowed(node, {scaling * Matrix::translation(window->topLeft()), area}, window->size());
    else
        flattener.addMasked(node, {scaling, area});
    return flattener.takeList();
}

}
