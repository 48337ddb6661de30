/*
 * Paints the scenery behind the games and checks scenery for props that a narrow stage would cut
 * badly. A table links each backdrop to its name and its painter; `backdrop` looks up the painter,
 * cuts the result to the frame and keeps it in a cache that threads share under a lock. `slivers`
 * works on its own: it breaks layers into boxes of contours, joins those that meet into props, and
 * measures how much of each prop stays in view.
 */
#include "kit/Backdrops.h"

#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/backdrops/Places.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

namespace content {

namespace {

using namespace scenery;

struct Entry {
    Backdrop backdrop;
    std::string_view name;
    Art (*paint)();
};

// Painters take no arguments, so those that need a colour are wrapped in lambdas without captures,
// which convert to plain function pointers.
constexpr Entry entries[]{
    {Backdrop::Meadow, "meadow", meadow},
    {Backdrop::Farm, "farm", farm},
    {Backdrop::Forest, "forest", forest},
    {Backdrop::Jungle, "jungle", jungle},
    {Backdrop::Savanna, "savanna", savanna},
    {Backdrop::Desert, "desert", desert},
    {Backdrop::Pond, "pond", pond},
    {Backdrop::Garden, "garden", garden},
    {Backdrop::Sea, "sea", sea},
    {Backdrop::Beach, "beach", beach},
    {Backdrop::Snow, "snow", snow},
    {Backdrop::Town, "town", town},
    {Backdrop::BuildingSite, "building-site", buildingSite},
    {Backdrop::Fair, "fair", fair},
    {Backdrop::Sky, "sky", openSky},
    {Backdrop::Night, "night", night},
    {Backdrop::Space, "space", space},
    {Backdrop::Kitchen, "kitchen", kitchen},
    {Backdrop::Bathroom, "bathroom", bathroom},
    {Backdrop::Bedroom, "bedroom", bedroom},
    {Backdrop::Playroom, "playroom", playroom},
    {Backdrop::Party, "party", party},
    {Backdrop::Shop, "shop", shop},
    {Backdrop::Workshop, "workshop", workshop},
    {Backdrop::Lab, "lab", lab},
    {Backdrop::Stage, "stage", stage},
    {Backdrop::WoodTable, "wood-table", woodTable},
    {Backdrop::Picnic, "picnic", picnic},
    {Backdrop::VioletDots, "violet-dots", [] { return dotted(palette::violet); }},
    {Backdrop::SkyDots, "sky-dots", [] { return dotted(palette::sky); }},
    {Backdrop::CoralDots, "coral-dots", [] { return dotted(palette::coral); }},
    {Backdrop::LeafStripes, "leaf-stripes", [] { return striped(palette::leaf); }},
    {Backdrop::SunStripes, "sun-stripes", [] { return striped(palette::sun); }},
    {Backdrop::SkyStripes, "sky-stripes", [] { return striped(palette::sky); }},
    {Backdrop::SunRays, "sun-rays", [] { return rays(palette::sun); }},
    {Backdrop::CoralRays, "coral-rays", [] { return rays(palette::coral); }},
};

const Entry& entryOf(Backdrop place)
{
    // The search result is used without a test, so every value of `Backdrop` needs an entry in the
    // table.
    return *std::ranges::find(entries, place, &Entry::backdrop);
}

Art cutToSize(const Art& art, const Rect& frame)
{
    // A cut curve may bulge a hair past the cut, and a backdrop is scaled by its bounds.
    std::vector<Layer> layers = clipped(art, rect(frame)).layers();
    for (Layer& layer : layers) {
        Rect extent = layer.path.bounds();
        Rect inside = extent.intersected(frame);
        // Squeezes the layer back to the part inside the frame. If the frame ends at 648 and a
        // layer spans 600 to 648.2, its width goes from 48.2 to 48 and its middle to 624.
        if (!frame.contains(extent))
            layer.path = layer.path.moved(-extent.centre())
                             .scaled(inside.width / extent.width, inside.height / extent.height)
                             .moved(inside.centre());
    }
    return Art(std::move(layers));
}

// The box of each contour, lines included.
std::vector<Rect> contourBoxes(const Layer& layer)
{
    std::vector<Rect> boxes;
    Path contour;
    // Walks along with the verbs and must advance by exactly what each one uses: one point for a
    // move or a line, three for a curve, none for a close.
    const Point* point = layer.path.points().data();
    auto finish = [&] {
        // The first move of a path finds no contour to finish.
        if (!contour.isEmpty())
            boxes.push_back(contour.bounds().grown(layer.lineWidth / 2));
        contour = {};
    };
    for (Verb verb : layer.path.verbs()) {
        switch (verb) {
        case Verb::Move:
            finish();
            contour.moveTo(*point++);
            break;
        case Verb::Line:
            contour.lineTo(*point++);
            break;
        case Verb::Cubic:
            contour.curveTo(point[0], point[1], point[2]);
            point += 3;
            break;
        case Verb::Close:
            contour.close();
            break;
        }
    }
    // No move follows the last contour, so it is finished here.
    finish();
    return boxes;
}

// The boxes, joined wherever they meet, until none of the joined ones meet.
std::vector<Rect> joined(std::vector<Rect> boxes)
{
    // A box that has grown may meet one it was already compared with, so rounds repeat until one
    // joins nothing. With spans 0-10, 20-30 and 8-22, the first round makes 0-22 and the second
    // 0-30.
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (size_t one = 0; one < boxes.size(); ++one) {
            for (size_t other = one + 1; other < boxes.size(); ++other) {
                if (boxes[one].intersects(boxes[other])) {
                    boxes[one] = boxes[one].united(boxes[other]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(other));
                    joinedAny = true;
                    // The next box has slid into this place and would otherwise be skipped.
                    --other;
                }
            }
        }
    }
    return boxes;
}

}

std::vector<Rect> slivers(const Art& scenery)
{
    // Smaller than this, a cut bit reads as part of a pattern, as a star of a wallpaper, a scallop of a hem or a piece
    // of confetti does.
    constexpr double leastProp = 50;
    constexpr double leastShare = 1.0 / 3;
    std::vector<Rect> parts;
    for (const Layer& layer : scenery.layers()) {
        const Rect extent = layer.path.bounds().grown(layer.lineWidth / 2);
        // Tested per layer and before joining: a floor or wall would otherwise join everything
        // that touches it into one huge prop.
        const bool isSurface = extent.left() <= -narrowestReach && extent.right() >= narrowestReach;
        if (isSurface || (!layer.paint.gradient && layer.paint.color.alpha() == 0))
            continue;
        std::ranges::copy(contourBoxes(layer), std::back_inserter(parts));
    }
    std::vector<Rect> found;
    for (const Rect& prop : joined(std::move(parts))) {
        // The width in view, zero or less for a prop wholly outside. A prop 90 wide with 20 in
        // view is a sliver, since 20 is under 30; with 40 in view it is not.
        const double shown = std::min(prop.right(), narrowestReach) - std::max(prop.left(), -narrowestReach);
        if (std::max(prop.width, prop.height) >= leastProp && shown > 0 && shown < leastShare * prop.width)
            found.push_back(prop);
    }
    return found;
}

Art backdrop(Backdrop place, double width)
{
    if (width > screenBackdropWidth)
        throw std::runtime_error("a backdrop cannot be wider than the widest stage");

    static std::mutex mutex;
    static std::map<std::pair<Backdrop, double>, Art> painted;
    // Held while painting too, so a second thread that wants the same backdrop waits for it
    // instead of painting it again.
    std::scoped_lock lock(mutex);
    // A new key starts as empty art, which marks it as not yet painted. If painting throws, the
    // entry stays empty and the next call tries again.
    Art& art = painted[{place, width}];
    if (art.isEmpty())
        art = cutToSize(entryOf(place).paint(), Rect::around({}, {width, backdropHeight}));
    return art;
}

std::vector<Backdrop> allBackdrops()
{
    std::vector<Backdrop> all;
    std::ranges::transform(entries, std::back_inserter(all), &Entry::backdrop);
    return all;
}

std::vector<Backdrop> plainBackdrops()
{
    std::vector<Backdrop> plain = allBackdrops();
    // Relies on the order of the enum: the plain backdrops stand together at its end, beginning
    // with `WoodTable`.
    std::erase_if(plain, [](Backdrop place) { return place < Backdrop::WoodTable; });
    return plain;
}

std::string_view nameOf(Backdrop place)
{
    return entryOf(place).name;
}

bool isDark(Backdrop place)
{
    return place == Backdrop::Night || place == Backdrop::Space;
}

}
