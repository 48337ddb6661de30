#include "games/Registry.h"

namespace content {

void addTapGames(Registry&) {}

}
