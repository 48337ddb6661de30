#pragma once

#include "games/trace/mazes/MazePlan.h"
#include "games/trace/mazes/Terrain.h"
#include "kit/Clip.h"

namespace content {

// The maze seen from above, out to the edges of the widest stage: its roads, the walls along them, and what stands
// beyond. Its child "walls" holds the roads and the walls.
// The maze is drawn at `scale`, about the middle of the stage.
Clip countryOf(const MazePlan&, const Terrain&, Random&, double scale = 1);

// The scale, no larger than 1, at which the maze and what stands in it, such as the animal at its start, keep clear
// of Back and Next at every width of the stage.
double scaleClearOfButtons(const MazePlan&, const std::vector<Rect>& standing);

}
