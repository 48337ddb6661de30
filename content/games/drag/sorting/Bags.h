#pragma once

#include "kit/Containers.h"

// What workers carry their tools in. Each is open, centred on the origin, and 480 x 210 without lid and handles.

namespace content::bags {

Container suitcase(Color);
Container toolbox(Color);
Container doctorsBag(Color);
Container tote(Color);

}
