#pragma once

#include "games/Game.h"
#include "games/paint/cleaning/Tools.h"

namespace content::cleaning {

// Adds the clips to the scene's first frame as "<prefix>1", "<prefix>2" and so on.
void addNumbered(Scene&, std::string_view prefix, const std::vector<Clip>&);

// An "obj" that shows `waiting` until the tool first touches the target, and `reaction` from then on. It covers the
// target, so it cannot be left over.
Clip onFirstTouch(const Clip& target, Symbol reaction, Clip waiting = {});

// Adds what is to be rubbed, and under it the reaction that each target sets off once.
void addTargets(Scene&, const std::vector<Clip>& targets, const Clip& reaction);

// Adds the tool, its hand, the closing stars and the prize to a scene of rubbing, and makes it a game: of
// `BrushThrough_Act`, unless the facts name another class.
Game rubbingGame(Scene, const Tool&, Point firstSpot, std::string_view prize, Game facts);

}
