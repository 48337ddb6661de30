#pragma once

#include "sound/SoundTable.h"

namespace content {

class Jobs;

// The note of a sound's job that holds its levels, as a line of the table that `writeSoundLevels` writes.
inline const std::string levelsNote = "levels";

// The note of an instruction's job that holds how long its words are voiced, in seconds.
inline const std::string voicedNote = "voiced";

void addSoundJob(Jobs&, const std::string& path, const SoundTable::Row&);

}
