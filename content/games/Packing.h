#pragma once

#include "games/Game.h"

namespace content {

// The note that holds a game's tile picture, as a movie with one child.
inline constexpr auto tileNote = "tile";
// The note that holds, as JSON, its catalogue "entry", its "cast" and the "sounds" that it needs.
inline constexpr auto factsNote = "facts";

// Makes and checks one game of a recipe's share of a list.
Job gameJob(const Recipe&, int list, int index, int count);

}
