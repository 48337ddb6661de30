#include "sound/tables/Tables.h"

namespace content {

void addPromotionSounds([[maybe_unused]] SoundTable& table) {}

}
