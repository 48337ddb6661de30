#include "sound/SoundJob.h"

#include "pipeline/Job.h"
#include "sound/engine/Describe.h"
#include "sound/engine/Mastering.h"

// A job is remade when anything that this file includes changes. So it includes every source of sound, and none of the
// tables: what a row says is all in the key.
#include "sound/Music.h"
#include "sound/Speech.h"
#include "sound/Synth.h"

namespace content {

void addSoundJob(Jobs& jobs, const std::string& path, const SoundTable::Row& row)
{
    jobs.add(path, describe("row", static_cast<int>(row.kind), row.sound.description()),
        [row] { return produceMp3(row.sound, row.kind); });
}

}
