#pragma once

#include "runtime/Container.h"

namespace plinkwood {

// A container that holds one filled rectangle. The opacity is the rectangle's alone, and at 0 it still takes presses.
class RectangleSprite final : public Container {
public:
    // Fractions of the position and the size are cut off.
    RectangleSprite(Rgb color, double rsX, double rsY, double rsWidth, double rsHeight, double myalpha = 1);
};

}
