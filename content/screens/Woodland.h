#pragma once

#include "kit/Art.h"

namespace content {

// The clearing in which the home screen and the category screen are set: opaque, centred on the origin and as large as
// the widest stage. `inTheSky` is drawn behind its hills.
Art woodland(const Art& inTheSky = {});

}
