#pragma once

#include "kit/Art.h"

namespace content {

// The largest scale, no larger than 1 and about the middle of the stage, at which all that the art draws keeps
// `buttonClearance` from Back and Next at every width of the stage. Next may make way to its left by `nextShift` of
// its widths, as it does beside a palette. Throws when not even a much smaller one fits.
double scaleClearOfButtons(const Art& drawn, double nextShift = 0);

}
