#pragma once

#include "games/cast/Onlooker.h"

namespace content {

// A child dressed for a role. One who dives gets a helmet, to stay on the sea bed for a whole game.
Onlooker visitor(int variant, std::string_view role, double scale);

}
