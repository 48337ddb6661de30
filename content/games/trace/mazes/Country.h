#pragma once

#include "games/trace/mazes/MazePlan.h"
#include "games/trace/mazes/Terrain.h"

namespace content {

/// The maze seen from above, out to the edges of the widest stage: its roads, the walls along them, and what stands
/// beyond.
Art countryOf(MazePlan const&, Terrain const&, Random&);

}
