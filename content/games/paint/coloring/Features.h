#pragma once

#include "kit/Art.h"

// Small things that many subjects of the colouring book have, in its units.

namespace content {

Art inkLine(std::string_view svgPath);
Art eye(Point centre, double radius = 2.8);
Art smile(Point centre, double width);
// Two eyes `spread` either side of the centre, a smile and rosy cheeks.
Art face(Point centre, double spread);
Art wheel(Point centre, double radius, Color hub);
Path cloudPath(Point centre, double width);

}
