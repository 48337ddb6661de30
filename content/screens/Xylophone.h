#pragma once

#include "kit/Clip.h"

// The scene of the splash and of the loading overlays: a chick that hops along a xylophone, with a bar for each
// letter of the logo.

namespace content::xylophone {

inline constexpr int barCount = 9;
inline constexpr Point logoPlace{0, -150};
inline constexpr double logoScale = 1.25;

// The landscape and the instrument's frame, as large as the widest stage.
Clip setting();
// Bars count from 0, left to right. A bar is centred on the origin.
Art bar(int index);
Point barPlace(int index);
// Where the chick's feet are on that bar.
Point perch(int index);
// Stands on the origin and looks left.
Art chick();
// For a child that rests on the origin.
Motion hop(Point from, Point to, int frames);
// What a bar does when it is struck.
Motion dip(int frames);

}
