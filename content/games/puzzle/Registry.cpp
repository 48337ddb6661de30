#include "games/Registry.h"

namespace content {

void addPuzzleGames(Registry&) {}

}
