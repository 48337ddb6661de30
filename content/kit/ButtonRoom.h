#pragma once

#include "kit/Art.h"

namespace content {

// How a board is shrunk, about the middle of the stage, and then moved, so that all it draws keeps `buttonClearance`
// from Back and Next at every width of the stage.
struct Fit {
    double scale = 1;
    Point offset;

    Point apply(Point place) const { return place * scale + offset; }
};

// The largest scale, no larger than 1, and with it the shortest move up or down, no further than `farthest`. Next may
// make way to its left by `nextShift` of its widths, as it does beside a palette. Throws when nothing fits.
Fit fitClearOfButtons(const Art& drawn, double farthest, double nextShift = 0);

}
