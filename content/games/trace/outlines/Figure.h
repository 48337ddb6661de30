#pragma once

#include "kit/Backdrops.h"
#include "kit/Scene.h"

// What the games share in which the child draws round a picture, which then comes alive.

namespace content {

// Midway between the banner and the bottom of the stage.
inline constexpr Point figureCentre{0, 36};
// Where a figure stands once it is alive.
inline constexpr Point figureFeet{0, 296};
// The largest picture on whose outline there is still room for the dots.
inline constexpr double dottedSide = 520;

Color dotColor(int number);
// Adds "btn1", "btn2" and so on, and the hand's way from the first to the second.
void addDots(Scene&, const std::vector<Point>& places);

// A picture with numbered dots on its outline.
Art dottedTile(const Art& picture, const std::vector<Point>& places);

// For a sketch on a dark ground, where faded colours would look muddy.
Art inShadesOf(const Art& picture, Color darkest, Color lightest);

// For the stage's middle. The picture, which is centred on the origin, shrinks a little amid stars, comes down to the
// ground if its home has one, and hops for joy for ever. Given the page that it was drawn on, it lies on that page
// from the first frame and stays there.
Clip comingAlive(const Art& picture, Backdrop home, const Art& page = {});
// Stars fly out from behind the figure, and twinkle on.
Clip shower();

}
