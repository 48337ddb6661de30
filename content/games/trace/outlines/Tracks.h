#pragma once

#include "kit/Clip.h"

namespace content {

inline constexpr double trackWidth = 100;

// A way round a figure, and whoever travels on it. All are dark enough for the app's bright green trace to glow.
struct Track {
    Color bed;
    Color edge;
    // Lies along the middle of the bed, again and again.
    Art pattern;
    double patternStep;
    // Seen from above. Like the pattern, it heads right.
    Art traveller;

    Art along(const Path& route) const;
    // The traveller goes round and round, from that fraction of the route.
    Clip touring(const Path& route, double start) const;
};

namespace track {

Track road();
Track railway();
Track river();
Track gardenPath();
Track icing();
Track milkyWay();

}

}
