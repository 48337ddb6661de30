#pragma once

#include "kit/Clip.h"

namespace content {

// It flies out once, from the origin.
Clip confetti(double radius);
// A leap that also turns and scales the thing, to end in `pose`.
Motion tumble(Pose pose, double height, int frames);

}
