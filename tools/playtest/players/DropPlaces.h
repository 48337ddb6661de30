#pragma once

#include "playtest/Player.h"

namespace plinkwood {

// Holds the piece with its middle on the first of the places that do not take it (another piece's, or a full one) that
// lies clear of the takers, as near them as can be; and fails unless the game refuses it: its wrong sound, no right
// sound, and the piece back home. Does nothing, and says so, when every such place lies within a taker.
bool dropOnWrongPlace(Player&, Clip& piece, const std::vector<Clip*>& takers, const std::vector<Clip*>& places);

// For the scenes in which a piece such as "o1" has several places, and may have a proxy that is dragged in its stead.

void bringPiece(Player&, const std::string& key, Point goal);
// With the piece that belongs there. Fails if the place stays empty.
void fillPlace(Player&, const Clip& place);
// Drops "o1", or if it cannot, another piece, where another piece belongs.
void dropOnAnotherPiecesPlace(Player&, const std::vector<Clip*>& places);
// In a scene whose pieces come in the order of their numbers (it has a child `logo`), drops "o2" on its own place
// before "o1" is in, and fails unless the game refuses it without a sound and the piece rests as it did.
void dropOutOfTurn(Player&, const std::vector<Clip*>& places);

}
