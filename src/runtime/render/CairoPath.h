#pragma once

#include "runtime/Path.h"

#include <cairo.h>

namespace plinkwood {

// Appends the path to the context's own, and sets the context's fill rule to the path's.
void addPath(cairo_t*, const Path&);

}
