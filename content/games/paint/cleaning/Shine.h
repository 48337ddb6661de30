#pragma once

#include "kit/Clip.h"

// How the cared-for show their pleasure, and how clean things shine.

namespace content::cleaning {

inline constexpr int giggleFrames = 26;

// Rays that open behind something clean.
Clip halo();
// Sparkles that flash for ever round the edge of a box of that size.
Clip glints(Size around, int count = 7);
// A band of light that keeps passing over the area.
Clip gleam(const Path& area);
// Shows the laughing face for a moment, with hearts, and is then empty.
Clip giggle(const Symbol& face);
// Hops for ever, after a pause in which the giggle at the last stain runs out.
Clip hopping(Symbol, double height = 34);
// One look until the app plays it, and then the other.
Clip beforeAndAfter(Symbol before, Symbol after);

}
