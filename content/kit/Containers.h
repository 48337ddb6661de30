#pragma once

#include "kit/Art.h"

namespace content {

// Things that are added between `back` and `front` look as if they were inside.
struct Container {
    Art back;
    Art front;
    // The middle of the opening. A thing centred here is half sunk.
    Point mouth;
    // The free part of the front, for a label or an emblem.
    Rect face;

    Art whole() const { return back + front; }
    [[nodiscard]] Container moved(Point by) const;
    // With the emblem on a cream badge on its front.
    [[nodiscard]] Container labelled(const Art& emblem) const;
};

// The body is centred on the origin and fills `size`; handles, flaps and lids stand out from it.

Container basket(Size, Color = palette::wood);
Container box(Size, Color = palette::wood);
Container crate(Size, Color = palette::wood);
Container chest(Size, Color = palette::coral);
Container bin(Size, Color = palette::leaf);
Container bucket(Size, Color = palette::sky);
Container bowl(Size, Color = palette::sky);
Container pot(Size, Color = palette::coral);
// Its front is see-through.
Container jar(Size, Color rim = palette::coral);
// It has no front. Make it round to see it from above, and flat to see it from the side.
Container plate(Size, Color rim = palette::sky);

}
