#pragma once

#include "kit/Backdrops.h"

namespace content {

// Shelves for some food, on the right of the stage. Fewer things are shown larger.
struct Larder {
    static constexpr int mostThings = 6;
    static constexpr double footLine = 296;

    int things;

    double foodSide() const;
    // Each thing's middle, when it stands on its shelf.
    std::vector<Point> places() const;
    // A market barrow, a hollow tree, a fridge or a cave of ice, whichever suits the place.
    Art art(Backdrop, Color) const;
};

}
