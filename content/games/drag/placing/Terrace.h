#pragma once

#include "kit/Backdrops.h"

// A second level above the ground, for scenes with too many things for one row.

namespace content::placing {

// Things on the upper level have their feet at this y.
inline constexpr double terraceLine = -62;

// What suits the place: a shelf on the wall, a hill, a dune or a snowdrift. Empty where things float.
Art terraceIn(Backdrop);
// A road on arches, across the whole stage.
Art viaduct();

}
