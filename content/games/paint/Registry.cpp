#include "games/Registry.h"

namespace content {

void addPaintGames(Registry&) {}

}
