#pragma once

#include "sound/SoundTable.h"

namespace content {

class Jobs;

// The note of a sound's job that holds its levels, as a line of the table that `writeSoundLevels` writes.
inline const std::string levelsNote = "levels";

void addSoundJob(Jobs&, const std::string& path, const SoundTable::Row&);

}
