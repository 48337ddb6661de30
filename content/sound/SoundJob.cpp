#include "sound/SoundJob.h"

#include "pipeline/Job.h"
#include "sound/engine/Describe.h"
#include "sound/engine/Mastering.h"
#include "sound/engine/Signal.h"

// A job is remade when anything that this file includes changes. So it includes every source of sound, and none of the
// tables: what a row says is all in the key.
#include "sound/Music.h"
#include "sound/Speech.h"
#include "sound/Synth.h"

#include <fmt/core.h>

namespace content {

void addSoundJob(Jobs& jobs, const std::string& path, const SoundTable::Row& row)
{
    auto make = [path, row] {
        Samples samples = row.sound.render();
        Products products;
        if (row.words) {
            const bool wordsAlone = row.words->spoken.description() == row.sound.description();
            products.notes[voicedNote]
                = fmt::format("{:.3f}", secondsOf(wordsAlone ? samples : row.words->spoken.render()));
        }
        const Mp3 mp3 = produceMp3(std::move(samples), row.kind, row.playedAtVolume);
        const Levels& levels = mp3.levels;
        const double heard = levels.loudness + toDecibels(row.playedAtVolume);
        products.notes[levelsNote] = fmt::format("{}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.3f}", nameOf(row.kind),
            heard, levels.loudness, levels.rms, levels.truePeak, row.playedAtVolume, levels.seconds);
        products.files[path] = mp3.bytes;
        return products;
    };
    const std::string words = row.words ? row.words->spoken.description() : "";
    jobs.add({.name = path,
        .key = describe("row", static_cast<int>(row.kind), row.playedAtVolume, row.sound.description(), words),
        .make = std::move(make),
        .source = Source::compiledFrom(__builtin_FILE())});
}

}
