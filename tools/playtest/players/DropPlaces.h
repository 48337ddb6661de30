#pragma once

#include "playtest/Player.h"

namespace plinkwood {

// For the scenes in which a piece such as "o1" has several places, and may have a proxy that is dragged in its stead.

void bringPiece(Player&, const std::string& key, Point goal);
// With the piece that belongs there. Fails if the place stays empty.
void fillPlace(Player&, const Clip& place);

}
