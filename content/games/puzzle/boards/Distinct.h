#pragma once

#include "kit/Random.h"
#include "vocabulary/Themes.h"

namespace content::boards {

// That many of the theme's better known things, of which no two could be taken for each other.
Names distinctThings(const Theme&, int count, Random&);

}
