#pragma once

#include "kit/Backdrops.h"
#include "kit/Clip.h"

namespace content {

// Something with a row of shaped holes in it.
struct ShapeBoard {
    Backdrop backdrop;
    // Of the wall that the holes are cut into.
    Color color;
    // Draws it around that wall, which is centred on x = 0, with an animal who looks on.
    Clip (*draw)(const Rect& wall, Color);
};

const std::vector<ShapeBoard>& shapeBoards();

}
