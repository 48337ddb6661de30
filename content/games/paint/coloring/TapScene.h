#pragma once

#include "games/Game.h"
#include "games/paint/coloring/Easel.h"

// The parts of a scene in which regions are tinted by taps.

namespace content {

// White, with its origin on the top-left corner of its box, which `addRegion` puts in place.
Clip blankRegion(const Path&);
void addRegion(Clip& parent, std::string name, const Path&, Clip region);
// "color_1" and so on, one for each patch.
void addNumberedRegions(Clip& parent, const std::vector<Patch>&);

// With their tray, and the hand on the first.
void addSwatches(Scene&, const std::vector<Color>& paints);

// The closing animation: the page between `under` and its lines moves in the colours that the child chose.
Clip finaleOf(const Page&, const Motion&, const Art& under = {});

// An arrow whose tip is its origin. It points down, bounces a few times and is gone.
Clip tapArrow();

}
