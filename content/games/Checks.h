#pragma once

#include "games/Game.h"

namespace content {

// Every rule of layout that the game breaks, each naming the child.
std::vector<std::string> brokenRules(const Game&, int list);

}
