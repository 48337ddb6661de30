#pragma once

#include "games/cast/Pet.h"
#include "kit/Backdrops.h"

// The pets who keep the child company in the puzzles.

namespace content {

// Walking through the numbers, neighbours differ in colour and in shape.
Pet petNumber(int number);

// The backdrop itself, unless it is a plain one or a road.
Backdrop asPlaceToStay(Backdrop);
// The same, but never the water, the sky or space.
Backdrop asDryLand(Backdrop);

}
