#pragma once

#include "sound/SoundTable.h"

#include <string>

namespace content {

class Jobs;
class Workshop;

// Every row of the tables in sound/tables.
SoundTable collectSounds();

// One job for every row of the tables in sound/tables.
void addSounds(Jobs&);

// A table of how loud each sound is, once the jobs of `addSounds` have run: its kind, its loudness as heard and in its
// file (LUFS), its mean power and true peak (dB), the volume it is played at, and its length.
void writeSoundLevels(const Workshop&, const std::string& path);

// Fails the build on each instruction, and each language of them, that is spoken faster or slower than a small child
// can follow, once the jobs of `addSounds` have run.
void checkInstructionPace(Workshop&);

}
