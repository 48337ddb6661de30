#pragma once

#include "kit/Backdrops.h"
#include "kit/Clip.h"

namespace content {

// A family of animals that pops up from the bottom of the stage and cheers: one at each x, the largest first. They are
// at home in the place; where anybody could be, `variant` chooses. Nobody comes where there is no ground.
Clip audience(const std::vector<double>& across, Backdrop, int variant);

}
