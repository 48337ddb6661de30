/*
 * Finds how far a board must shrink by drawing it coarsely, keeping the painted pixels near the
 * buttons, and trying smaller and smaller scales until all of those keep their distance.
 */
#include "kit/ButtonRoom.h"

#include "kit/Layout.h"
#include "kit/Raster.h"

#include <algorithm>
#include <stdexcept>

namespace content {

double scaleClearOfButtons(const Art& drawn, double nextShift)
{
    constexpr double unitsPerPixel = 4;
    constexpr double smallest = 0.6;
    constexpr double scaleStep = 0.01;
    // Only what lies near a button at full size can come near one when shrunk a little.
    constexpr double nearby = buttonClearance + 120;
    const Rect view = Rect::around({}, {widestStage, stageHeight + 80});
    const int columns = static_cast<int>(view.width / unitsPerPixel);
    const int rows = static_cast<int>(view.height / unitsPerPixel);
    const auto bitmap = rasterise(drawn, view, columns, rows, Edges::Hard);
    std::vector<Point> painted;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The middle of the pixel: the first column stands 2 units in from the left edge of
            // the view.
            const Point place{view.left() + (column + 0.5) * unitsPerPixel, view.top() + (row + 0.5) * unitsPerPixel};
            if (bitmap.at(column, row).alpha() > 0 && distanceFromButtons(place, nextShift) < nearby)
                painted.push_back(place);
        }
    }
    // A pixel's middle stands for all of it.
    constexpr double clearance = buttonClearance + unitsPerPixel;
    // Going down from 1, the first scale that passes is the largest of those tried. If nothing is
    // painted near the buttons, that is 1 at once.
    for (double scale = 1; scale >= smallest; scale -= scaleStep) {
        if (std::ranges::all_of(
                painted, [&](Point place) { return distanceFromButtons(place * scale, nextShift) >= clearance; }))
            return scale;
    }
    throw std::runtime_error("the board does not fit between Back and Next");
}

}
