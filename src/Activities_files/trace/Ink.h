#pragma once

#include "runtime/Color.h"
#include "runtime/Forward.h"
#include "runtime/Geometry.h"

namespace plinkwood {

// What the games share in which the child draws lines.

// An empty drawing on top of the parent's children. Touches pass through what is drawn on it.
Drawing& addInkLayer(Container& parent);
void drawLine(Drawing&, Point from, Point to, double width, Rgb color);
// How the picture appears once the child has drawn its outline: slowly at first, and then all at once.
void fadeInPicture(Scope&, Node& picture, Callback onEnd);

}
