#include "screens/Screens.h"

// Each screen adds its jobs in a source of its own. That source should not include Screens.h, or its movies are made
// again whenever any screen changes.

namespace content {

void addScreens(Jobs&, Catalogue const&) {}

}
