#pragma once

#include "games/Catalogue.h"
#include "games/Registry.h"
#include "pipeline/Workshop.h"

namespace content {

inline constexpr auto cataloguePath = "AllButtons/Activity_DATA/game_data.json";

// Makes the registry's games and the catalogue file, and reports to the workshop the rules that concern more than one
// game or file. The sounds must have been made already. The result must not outlive the workshop.
Catalogue makeCatalogue(const Registry&, Workshop&);

// Reports each list of the plan whose games with an end, all recipes of the registry together, are more or fewer than
// planned.
void checkPlannedCounts(const Registry&, Workshop&);

}
