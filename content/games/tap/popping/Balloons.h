#pragma once

#include "kit/Clip.h"

// Balloons and bubbles, and how they burst. The origin is in the middle of each.

namespace content::popping {

enum class BalloonShape { Pear, Round, Heart, Star, Bear };

// With its knot, but no string.
Art knottedBalloon(BalloonShape, Color, double width);
// A flash, and scraps of rubber that tumble out to `radius`. It plays once and is empty on its last frame.
Clip shreds(Color, double radius, int frames);
// The same for a soap bubble: a ring of drops, which stays within the bubble's own box.
Clip droplets(Color, double radius, int frames);
// A soap bubble with a picture inside.
Art bubbleWith(const Art& picture, Color, double radius);

}
