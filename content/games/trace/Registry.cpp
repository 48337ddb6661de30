#include "games/Registry.h"

namespace content {

void addTraceGames(Registry&) {}

}
