#pragma once

#include "kit/Geometry.h"

namespace content {

// A scene's origin is the middle of the stage.

inline constexpr double stageHeight = 720;
inline constexpr double narrowestStage = 960;
inline constexpr double widestStage = 1728;

// Anything inside this box is on screen and clear of the Back and Next buttons and the banner. There is more room
// between them: down to y = 356 for x < 346, and out to x = ±475 for y from -249 to 228.
inline constexpr Rect playArea{-470, -245, 940, 470};

// What a child sees as a game's board keeps this far from Back and Next, in scene units, so that neither seems a part
// of it.
inline constexpr double buttonClearance = 25;

// How far a scene reaches to each side of its origin on the narrowest stage, which shows it at 101% of its height.
inline constexpr double narrowestReach = 475;
// The x nearest to `x` at which a figure, whose box about its own origin is `box`, keeps clear of both sides of the
// narrowest stage.
double keptOnNarrowestStage(double x, const Rect& box);

// How far the point lies from the round Back and Next buttons, at the nearest and at any width of the stage; negative
// under one. Next may make way to its left by `nextShift` of its widths, as it does beside a palette.
double distanceFromButtons(Point, double nextShift = 0);
// The same for Back alone, where a game has no Next.
double distanceFromBack(Point);

// Each gives the middles of places, from left to right and from top to bottom.

std::vector<Point> row(int count, Point centre, double step);
std::vector<Point> column(int count, Point centre, double step);
// A last row that is not full is centred.
std::vector<Point> grid(int count, int columns, Point centre, Size step);
// Clockwise from the top.
std::vector<Point> ring(int count, Point centre, Size radii);

}
