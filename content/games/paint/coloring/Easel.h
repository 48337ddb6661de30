#pragma once

#include "games/paint/coloring/Page.h"
#include "kit/Backdrops.h"
#include "kit/Scene.h"

// The layout that the colouring games share: a sheet in the middle, and a tray of paints on its right.

namespace content {

// Clear of the banner, and with its board a little further than `buttonClearance` from both buttons at every width
// of the stage: its top-left corner bends away below Back, and its right edge ends short of Next at 4:3.
inline constexpr Rect easelSheet{-342, -270, 646, 604};
inline constexpr double paintColumn = 412;
inline constexpr double paintTrayWidth = 116;
inline constexpr int mostPaints = 6;

// A plain one, different from its neighbours'.
Backdrop easelBackdrop(int index);
// The white board that shows as a border round the sheet.
Art board(const Rect& sheet);

// A glossy blob of paint: plain on frame 1, and in a ring on frame 2.
Clip paintChip(Color);
// "x" and the colour in six hexadecimal digits.
std::string chipName(Color);

// The middles of that many chips in the paint column, the highest no higher than `top`.
std::vector<Point> chipPlaces(int count, double top = -350);
Art paintTray(const std::vector<Point>& places);
// What is left when a chip has been used up.
Art starsUnder(const std::vector<Point>& places);

// Stars that burst from the middle of the sheet and then twinkle over it.
Clip applause(const Rect& sheet);

// A region to paint with a brush: masked to the outline, around a clip `area` that shows its blank look.
Clip brushRegion(const Path& outline, const Art& blank);

// The different colours of the patches, white left out; those of the last patches come first.
std::vector<Color> paintsFor(const std::vector<Patch>&, int most);

}
