#pragma once

#include "kit/Clip.h"

namespace content {

// What a symbol shows on its `tick`th frame of playing by itself, inner clips and their stops included, as still art:
// for tiles and previews. A text field shows as its box.
Art snapshot(const Symbol&, int tick = 1);

}
