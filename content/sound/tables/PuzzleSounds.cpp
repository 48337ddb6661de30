/*
 * Adds no rows and leaves the table as it is.
 */
#include "sound/tables/Tables.h"

namespace content {

void addPuzzleSounds([[maybe_unused]] SoundTable& table) {}

}
