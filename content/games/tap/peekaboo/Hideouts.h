#pragma once

#include "kit/Containers.h"

namespace content {

enum class Hideout { Burrow, SandPit, IceHole, Crater, Bush, Cloud, TopHat, Crate, Basin, Carton };

// For an animal 200 across. The middle of its opening is on the origin.
Container hideoutOf(Hideout, Color);
// What fills it once its animal has left. It stands in the opening, and is low enough to hide nobody behind it.
Art keepsakeOf(Hideout, int variant);

}
