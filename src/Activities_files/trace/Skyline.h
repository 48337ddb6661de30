#pragma once

#include "runtime/Forward.h"

namespace plinkwood {

// Gives depth to a running game: the far landscape follows the strips at a fraction of their speed. It is the optional
// clip `skyline` in the root's `backdrop`, and its picture repeats at the x of its marker `period`.
void moveSkyline(Clip& root, double stripDistance);

}
