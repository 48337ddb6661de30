#include "sound/tables/Tables.h"

namespace content {

void addFirstRunSounds([[maybe_unused]] SoundTable& table) {}

}
