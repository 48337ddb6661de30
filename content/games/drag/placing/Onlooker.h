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
/// A family of animals, largest first, that pops up from the bottom of the stage at these x and cheers.
Clip guests(std::vector<double> const& across, int variant);

}
