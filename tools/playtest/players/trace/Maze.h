#pragma once

#include "playtest/Player.h"

namespace plinkwood {

Clip& mazeTraces(Player&);
// The walls and the road, the goal, and what stands on the way: the animal at its start first of all.
std::vector<const Node*> mazeBoard(Player&);
// The stage points of the pieces from the start to the first piece of that name, along the corridors.
std::vector<Point> wayThroughMaze(Player&, std::string_view goal);

}
