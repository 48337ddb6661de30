#pragma once

#include "kit/Clip.h"
#include "kit/Random.h"

// What gets onto things and is taken off them. Each is centred on the origin and reaches out about `radius`.

namespace content::cleaning {

inline constexpr Color mudColor = rgb(0x6f4a2d);
inline constexpr Color waterColor = rgb(0x3fb8f5);

Art splat(double radius, Random&, Color = mudColor);
Art specks(double radius, Random&, Color = mudColor);
Art foam(double radius, Random&, Color = palette::white);
Art waterDrop(double radius);
Art waterDrops(double radius);
Art leafHeap(double radius, Random&);

/// Something that the app fades away. While `patch` fades evenly, `trace` stays plain to see until the very end, so
/// that the child can tell where there is still work.
Clip stain(Art const& patch, Art const& trace);

/// Places that lie well inside the picture and far apart.
std::vector<Point> spotsOn(Art const&, int count, Random&);

}
