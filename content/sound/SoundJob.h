#pragma once

#include "sound/SoundTable.h"

namespace content {

class Jobs;

void addSoundJob(Jobs&, const std::string& path, const SoundTable::Row&);

}
