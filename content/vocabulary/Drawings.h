#pragma once

#include "kit/Art.h"

#include <map>
#include <string>

// The things that games need and the icon set lacks, by name. Each is drawn about 100 units across.

namespace content {

using Drawings = std::map<std::string, Art>;

namespace palette {

inline constexpr Color steel = rgb(0xa3a8ba);
inline constexpr Color lemon = rgb(0xffd23a);

}

Drawings indoorDrawings();
Drawings outdoorDrawings();

}
