#pragma once

#include "kit/Art.h"

namespace content::placing {

// A table whose cloth hangs down to the ground. Its origin is the middle of its front edge.
struct Table {
    enum class Pattern { Checks, Dots, Stripes };

    // From the front edge up to the far one.
    double depth;
    Color color;
    Pattern pattern;

    Art top() const;
    Art skirt() const;
};

}
