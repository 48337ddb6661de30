/*
 * Declares one builder for each backdrop, all returning an Art by value; dotted, striped and rays
 * take the colour to work from, the others no arguments.
 */
#pragma once

#include "kit/backdrops/Scenery.h"

// Each covers the whole canvas.

namespace content::scenery {

Art meadow();
Art farm();
Art forest();
Art garden();
Art pond();
Art snow();
Art night();
Art openSky();

Art jungle();
Art savanna();
Art desert();
Art beach();
Art sea();
Art space();

Art town();
Art buildingSite();
Art fair();

Art kitchen();
Art bathroom();
Art bedroom();
Art playroom();
Art party();
Art shop();
Art workshop();
Art lab();
Art stage();

Art woodTable();
Art picnic();
Art dotted(Color);
Art striped(Color);
Art rays(Color);

}
