#pragma once

#include "games/Plan.h"
#include "kit/Art.h"

#include <map>

// The pictures on the tiles of the menus. Each shows a child who cannot read what is done in the games behind it.

namespace content {

// Both are centred on the origin and fitted into `box`.
Art categoryEmblem(Category, Size box);
// Throws std::runtime_error for a list that has none.
Art listEmblem(int list, Size box);

// By list number. Each is drawn about 240 across, around the origin.
using Emblems = std::map<int, Art (*)()>;

Emblems cookingEmblems();
Emblems puzzleEmblems();
Emblems professionEmblems();
Emblems motorSkillEmblems();
Emblems coloringEmblems();
Emblems sortingEmblems();
Emblems cleaningEmblems();
Emblems funEmblems();

}
