#pragma once

#include "games/Game.h"
#include "games/paint/coloring/Easel.h"

// The parts of a scene in which regions are tinted by taps.

namespace content {

/// White, with its origin on the top-left corner of its box, which `addRegion` puts in place.
Clip blankRegion(Path const&);
void addRegion(Clip& parent, std::string name, Path const&, Clip region);
/// "color_1" and so on, one for each patch.
void addNumberedRegions(Clip& parent, std::vector<Patch> const&);

/// With their tray, and the hand on the first.
void addSwatches(Scene&, std::vector<Color> const& paints);

/// The closing animation: the page between `under` and its lines moves in the colours that the child chose.
Clip finaleOf(Page const&, Motion const&, Art const& under = {});

/// An arrow whose tip is its origin. It points down, bounces a few times and is gone.
Clip tapArrow();

}
