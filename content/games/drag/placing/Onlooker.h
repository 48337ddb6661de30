#pragma once

#include "kit/Clip.h"

namespace content::placing {

/// Somebody who watches the work from the side. All of it lies where it is shown.
struct Onlooker {
    Clip waiting;
    Clip cheering;
    Point aboveHead;
};

enum class Occasion { Building, Cooking, Birthday };

/// A child or an animal, dressed for the occasion. Each `variant` from 0 up is somebody else.
Onlooker onlooker(Occasion, Point feet, int variant, double scale = 0.52);

}
