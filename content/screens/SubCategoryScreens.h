#pragma once

#include "games/Catalogue.h"
#include "pipeline/Job.h"

namespace content {

// One for each category, with a tile for each of its lists that has games.
void addSubCategoryScreens(Jobs&, const Catalogue&);

}
