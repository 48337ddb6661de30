#pragma once

#include "sound/SoundTable.h"

namespace content {

class Jobs;

void addSoundJob(Jobs&, std::string const& path, SoundTable::Row const&);

}
