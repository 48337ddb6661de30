#pragma once

#include "runtime/render/DisplayList.h"

namespace plinkwood {

// Rectangles, none overlapping another, outside which the two lists give the same picture. The art of the earlier
// list need not exist any more.
std::vector<PixelRect> damageBetween(const DisplayList& before, const DisplayList& after);

// Sets Art::isChangingPose throughout the later list.
void markChangingPoses(const DisplayList& before, DisplayList& after);

}
