#pragma once

#include "games/cast/Pet.h"

namespace content {

// Centred on its axle.
Art toyWheel(double radius, Color hub = palette::sun);
// Puffs away, facing left, with the driver looking out of the cab. The origin is on the rails under its coupling; it
// is 400 long and 380 high.
Clip toyEngine(const Pet& driver, Color);
// Across the widest stage, with their top at `y`.
Art rails(double y);

}
