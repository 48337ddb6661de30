#pragma once

#include "games/Catalogue.h"
#include "pipeline/Job.h"

namespace content {

// One for each list that has games, and the surprise list once there are medleys for it to lead to.
void addGameLists(Jobs&, const Catalogue&);

}
