/*
 * Declares one function per dwelling; each takes no arguments and returns its Dwelling by value
 * for the caller to keep.
 */
#pragma once

#include "games/drag/sorting/Dwelling.h"

namespace content::homes {

Dwelling kennel();
Dwelling barn();
Dwelling coop();
Dwelling nest();
Dwelling hive();
Dwelling pond();
Dwelling web();
Dwelling burrow();
Dwelling cave();
Dwelling hollowTree();
Dwelling garage();
Dwelling fireStation();
Dwelling hospital();
Dwelling hangar();
Dwelling railway();
Dwelling postbox();
Dwelling goal();

}
