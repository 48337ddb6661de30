#pragma once

#include "kit/Clip.h"
#include "pipeline/Job.h"

namespace content {

/// The page that asks before leaving, the app or a game, with a place for a promoted app.
Clip exitQuestion();

void addExitPopup(Jobs&);

}
