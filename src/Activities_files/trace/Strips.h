#pragma once

#include "runtime/Forward.h"

#include <string_view>

namespace plinkwood {

// What the games share in which long strips of landscape scroll to the left.

// Makes the root's child a little higher than the stage, and lays it at that x of the top edge.
Clip& layStrip(Clip& root, std::string_view name, double x = 0);
// Puts a strip that has passed the left edge behind the other, and tells whether it did.
bool wrapStrip(Clip& strip, const Clip& other, double leftEdge = 0, double overlap = 0);
// Gives depth to a running game: the far landscape follows the strips at a fraction of their speed. It is the optional
// clip `skyline` in the root's `backdrop`, and its picture repeats at the x of its marker `period`.
void moveSkyline(Clip& root, double stripDistance);

}
