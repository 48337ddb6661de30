/*
 * Places the container and draws from its own origin, so that children added to it count from the
 * rectangle's top left corner.
 */
#include "core/ui/RectangleSprite.h"

#include "runtime/Shape.h"

#include <cmath>

namespace plinkwood {

RectangleSprite::RectangleSprite(Rgb color, double rsX, double rsY, double rsWidth, double rsHeight, double myalpha)
{
    setPosition({std::trunc(rsX), std::trunc(rsY)});
    auto& shape = addNew<Shape>();
    shape.graphics().fill(Path::rectangle({0, 0, std::trunc(rsWidth), std::trunc(rsHeight)}), {.color = color});
    shape.setAlpha(myalpha);
}

}
