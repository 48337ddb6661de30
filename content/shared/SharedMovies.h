#pragma once

#include "pipeline/Job.h"

namespace content {

// The movies that the app loads around every game, and its built-in graphics.
void addSharedMovies(Jobs&);

}
