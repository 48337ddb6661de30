#pragma once

#include "games/Catalogue.h"
#include "pipeline/Job.h"

namespace content {

// The movies of screens and pop-ups. They are made after the games, whose tiles they may show.
void addScreens(Jobs&, const Catalogue&);

}
