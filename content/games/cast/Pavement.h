#pragma once

#include "kit/Backdrops.h"

namespace content {

// Paves over the road of a town, so that no child is shown standing in it. Empty for any other place.
Art pavementIn(Backdrop);

}
