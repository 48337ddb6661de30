#include "sound/Sounds.h"

#include "sound/SoundJob.h"
#include "sound/tables/Tables.h"

namespace content {

namespace {

SoundTable collectSounds()
{
    SoundTable table;
    addAppSounds(table);
    addPromotionSounds(table);
    addMusicSounds(table);
    addEffectSounds(table);
    addPraiseSounds(table);
    addStockSounds(table);
    addCleaningSounds(table);
    addDragSounds(table);
    addPuzzleSounds(table);
    addFindingSounds(table);
    addBoardSounds(table);
    addColoringSounds(table);
    addPaintSounds(table);
    addTapSounds(table);
    addPoppingSounds(table);
    addTappingSounds(table);
    addTraceSounds(table);
    addPianoSounds(table);
    addPianoTunes(table);
    addFirstRunSounds(table);
    return table;
}

SoundTable const& allSounds()
{
    static SoundTable const table = collectSounds();
    return table;
}

}

void addSounds(Jobs& jobs)
{
    for (auto const& [path, row] : allSounds().rows())
        addSoundJob(jobs, path, row);
}

bool hasSound(std::string_view path)
{
    if (path.starts_with('/'))
        path.remove_prefix(1);
    return allSounds().rows().contains(std::string(path));
}

}
