#pragma once

#include "games/cast/Onlooker.h"

namespace content::placing {

enum class Occasion { Building, Cooking, Birthday };

// A child or an animal, dressed for the occasion. Each `variant` from 0 up is somebody else.
Onlooker onlooker(Occasion, Point feet, int variant, double scale = 0.52);

}
