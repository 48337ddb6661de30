#pragma once

#include "kit/Clip.h"

namespace content {

// The timeline of an animal that comes up from `hidden`, wiggles for three seconds and goes down again.
Motion peek(Pose hidden);
// How a tickled animal shakes with laughter.
Motion giggling();

}
