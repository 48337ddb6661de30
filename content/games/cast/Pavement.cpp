/*
 * Draws flagstones over a town's stage from 100 below its middle to the bottom edge, and gives
 * empty art elsewhere.
 */
#include "games/cast/Pavement.h"

#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Sketch.h"

namespace content {

using namespace sketch;

Art pavementIn(Backdrop place)
{
    if (place != Backdrop::Town)
        return {};
    constexpr double top = 100;
    constexpr Rect square{-widestStage / 2, top, widestStage, stageHeight / 2 - top};
    // The flagstones grow towards the front, or they would look like a wall.
    Path joints;
    // The joints fan out from the middle: one that starts at 130 ends at 286.
    for (const auto far : row(15, {0, top}, 130))
        joints.add(segment(far, {far.x * 2.2, square.bottom()}));
    for (const double depth : {2, 36, 86, 160})
        joints.add(segment({square.left(), top + depth}, {square.right(), top + depth}));
    // Cuts off the outer joints, which run past the sides.
    return box(square, rgb(0xf1eadf)) + clipped(line(joints, rgb(0xe3d9ca), 4), rect(square));
}

}
