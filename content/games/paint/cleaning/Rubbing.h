#pragma once

#include "games/Game.h"
#include "games/paint/cleaning/Tools.h"

namespace content::cleaning {

/// Adds the tool, its hand, the closing stars and the prize to a scene of rubbing, and makes it a game.
Game rubbingGame(Scene, Tool const&, Point firstSpot, std::string_view prize, Game facts);

}
