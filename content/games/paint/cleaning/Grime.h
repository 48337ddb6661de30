#pragma once

#include "kit/Clip.h"
#include "kit/Random.h"

// What gets onto things and is taken off them. Each is centred on the origin and reaches out about `radius`.

namespace content::cleaning {

inline constexpr Color mudColor = rgb(0x6f4a2d);
inline constexpr Color waterColor = rgb(0x3fb8f5);

// Fades away towards its edge.
Art haze(double radius, Color);
// A wet splash that runs.
Art splat(double radius, Random&, Color = mudColor);
Art specks(double radius, Random&, Color = mudColor);
// There are only a few shapes, so that a movie holds each of them once.
Art foam(double radius, int variant = 0);
Art waterDrop(double radius);
Art wetPatch(double radius);
// About 500 wide, and seen from the side.
Art puddle(Color);
Art autumnLeaf(double radius, int variant);
Art leafHeap(double radius);

// Something that the app fades away. While `patch` fades evenly, `trace` stays plain to see until the very end, so
// that the child can tell where there is still work.
Clip stain(const Art& patch, const Art& trace);
// A splat at the spot that keeps inside the outline of what it lies on.
Art splatOn(const Path& outline, Point spot, double radius, Random&, Color = mudColor);
// A patch of foam at each of the spots.
Clip foamAt(const std::vector<Point>& spots, double radius);

// Places that lie well inside the area and far apart.
std::vector<Point> spotsOn(const Path& area, int count, Random&);

}
