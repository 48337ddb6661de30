#pragma once

#include "kit/Art.h"

// Open-fronted and pale, to stand behind a row of things. The origin is the middle of the floor.

namespace content {

Art stable(Size, Color);
Art greenhouse(Size);
// Where a bird can stand on either: `across` runs from -1 at the left eave to 1 at the right.
Point onRoof(Size, double across);

}
