#pragma once

#include "kit/Art.h"

#include <string_view>

namespace content {

// A picture of the icon set by the set's own name, centred and fitted into a square. It is for scenery and controls;
// what a child plays with comes from `picture` in "vocabulary/Vocabulary.h". Throws std::runtime_error on an unknown
// name.
Art icon(std::string_view name, double side);

// The elements inside an <svg>: paths, circles, ellipses, rectangles, groups and <use>, with fills, strokes, linear
// gradients, transforms, opacity and clip paths. Filters are left out; other elements throw std::runtime_error.
Art importSvg(std::string_view elements);

}
