#pragma once

#include "kit/Art.h"

namespace content {

// What holds up those who do not stand on the ground.
enum class Perch { Shelf, Swing, Balloons, Cloud, Bubble };

// Its origin is where the feet go. Ropes reach up beyond the stage.
Art perch(Perch, double width);

}
