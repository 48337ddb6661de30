#pragma once

#include "pipeline/Job.h"

namespace content {

// The movie that carries every font of the app, each cut down to the texts of the languages it serves.
void addFonts(Jobs&);

}
