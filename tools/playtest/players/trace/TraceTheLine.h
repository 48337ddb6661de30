#pragma once

#include "playtest/Player.h"

namespace plinkwood {

// Stage points along the middle of the band, once round.
std::vector<Point> pointsOnTheBand(Player&);

}
