#pragma once

#include "kit/Clip.h"

namespace content {

// Three seconds of confetti, with things rising that a finger can pop. `index` picks one of several looks.
Clip victory(int index);

}
