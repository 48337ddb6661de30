#pragma once

#include "runtime/Drawing.h"
#include "runtime/Forward.h"
#include "runtime/render/Pixels.h"

#include <unordered_map>

namespace plinkwood {

// All that decides the pixels of a piece of art, wherever it is put and however far it is faded.
struct Look {
    // The lineage of a drawing, or the revision of a bitmap.
    std::uint64_t source = 0;
    // From the drawing's units, or the bitmap's pixels, to device pixels. It moves nothing.
    Matrix matrix;
    ColorTransform colors;

    bool operator==(const Look&) const = default;
};

// A drawing or a bitmap as it is to be shown. The pointers hold only until the tree changes.
struct Art {
    // The device pixels that a box of the drawing may touch, counted from the drawing's origin.
    PixelRect pixelsOf(const Rect&) const;

    const Drawing* drawing = nullptr;
    const Bitmap* bitmap = nullptr;
    Look look;
    Drawing::Progress progress;
    // All that it touches, counted from its origin.
    PixelRect extent;
    // Whether it is being scaled or turned, so that more poses near this one are likely to follow.
    bool isChangingPose = false;
};

struct DisplayItem {
    // From the device's pixels to the art's own, and back; only for an origin that is a whole pixel.
    PixelRect toArt(const PixelRect& area) const { return area.moved(-int(origin.x), -int(origin.y)); }
    PixelRect toDevice(const PixelRect& area) const { return area.moved(int(origin.x), int(origin.y)); }

    bool isMask() const { return maskedCount > 0; }

    // The pixels that the item may change.
    PixelRect bounds;
    // A mask is not drawn itself: it cuts this many items that follow it.
    std::size_t maskedCount = 0;
    // Tells the same item in two lists. It is never followed.
    const void* identity = nullptr;
    // The identity of the innermost mask that cuts this item.
    const void* mask = nullptr;
    Art art;
    Point origin;
    PixelRect clip;
    Opacity opacity = fullOpacity;
};

// What can be seen of a tree, lowest first, in device pixels.
using DisplayList = std::vector<DisplayItem>;

// The paths of masks as filled drawings, so that their coverage is rasterised and cached like any other art.
class Stencils {
public:
    const Drawing& of(const std::shared_ptr<const Path>&);
    // Forgets those that nobody has asked for since the last sweep.
    void sweep();

private:
    struct Stencil {
        Drawing drawing;
        bool isInUse = false;
    };

    std::unordered_map<std::shared_ptr<const Path>, Stencil> m_stencils;
};

// The part of a frame of that size which shows the stage; the rest is bars.
PixelRect stageArea(const Stage&, const PixelRect& frame);

// Every origin in this list is a whole pixel. A list is valid until its stencils are swept.
DisplayList flattenStage(const Stage&, const PixelRect& frame, Stencils&);
// Here nothing is rounded, and the node's own pose, opacity and visibility do not count.
DisplayList flattenInOwnUnits(const Node&, double pixelsPerUnit, const PixelRect& area, Stencils&);

}
