#pragma once

#include "kit/Geometry.h"

namespace content {

// The radius within which a finger is on a dot.
inline constexpr double dotReach = 56;

struct DottedOutline {
    // Clockwise from the top.
    std::vector<Point> dots;
    // The outline from each dot to the next, and from the last to the first.
    std::vector<Path> curves;
};

// Places the dots so that straight lines between them keep close to the outline. Throws when it has no room for them.
DottedOutline dotted(const Path& outline, int count);

}
