#pragma once

#include "games/trace/mazes/MazePlan.h"
#include "games/trace/mazes/Terrain.h"
#include "kit/Clip.h"

namespace content {

// The maze seen from above, out to the edges of the widest stage: its roads, the walls along them, and what stands
// beyond.
Clip countryOf(const MazePlan&, const Terrain&, Random&);

}
