#pragma once

#include "kit/Art.h"

#include <string_view>

// Small things that several emblems are put together from.

namespace content::marks {

// A picture of the icon set, turned and then put in its place.
Art put(std::string_view iconName, double side, Point centre = {}, double degrees = 0);
// A rounded square with an edge.
Art square(Point centre, double side, Color inside, Color edge);
// A curved row of dots with an arrowhead: "take this there".
Art arrow(Point from, Point through, Point to, Color = palette::orange);
// A pointing hand with its fingertip on the point.
Art finger(Point tip);
Art sparkle(Point centre, double radius, Color = palette::sun);
Art bubble(Point centre, double radius);
Art numberDot(int number, Point centre, double radius, Color);
// An open tub, 100 wide and 76 high.
Art tub(Point centre, Color);

}
