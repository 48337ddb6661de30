#pragma once

#include "core/ui/EmbeddedAssets.h"
#include "runtime/Tween.h"

namespace plinkwood {

// Makes the graphic, and scales it to a fraction of the stage's height.
Container& addGraphic(Container& parent, EmbeddedGraphic, double heightFraction);
// The place of the button that leads back.
void placeInTopLeftCorner(Node& button);

// How a button gives way under a finger, and how it comes up again.
Tween springDown(double scale);
Tween springUp(double scale, Callback onEnd = {});

}
