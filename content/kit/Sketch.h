#pragma once

#include "kit/Art.h"

// Shorthand for drawing by hand. Paths are SVG path data.

namespace content::sketch {

// The parts on top of each other, the first lowest.
Art layered(std::initializer_list<Art> parts);

Art shape(std::string_view path, Paint);
Art stroke(std::string_view path, Paint, double width);
Art box(const Rect&, Paint, double radius = 0);
Art disc(Point centre, double radius, Paint);
Art oval(Point centre, Size, Paint);
// The art and, above it, its mirror image about x = 0.
Art mirrored(const Art&);
// `count` copies, each `step` on from the last.
Art repeated(const Art&, int count, Point step);

}
