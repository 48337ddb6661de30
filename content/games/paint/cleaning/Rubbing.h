#pragma once

#include "games/Game.h"
#include "games/paint/cleaning/Tools.h"

namespace content::cleaning {

/// Adds the tool, its hand and the closing stars to a scene of rubbing, and makes it a game.
Game rubbingGame(Scene, Tool const&, Point firstSpot, Game facts);

}
