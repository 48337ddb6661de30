#pragma once

#include "kit/Random.h"
#include "kit/Scene.h"

// The six scenes behind the piano. Each lies on the frame of its number, and keeps above the piano's lid.

namespace content::piano {

inline constexpr int keyCount = 10;
inline constexpr double lidTop = 112;
// The top edge of the keys, where the app puts the origin of each key's bubble.
inline constexpr double keysTop = 196;

void addScenes(Scene&, Random&);

}
