#include "sound/Sounds.h"

#include "sound/SoundJob.h"
#include "sound/tables/Tables.h"

namespace content {

namespace {

SoundTable collectSounds()
{
    SoundTable table;
    addAppSounds(table);
    addFirstRunSounds(table);
    addPromotionSounds(table);
    addMusicSounds(table);
    addEffectSounds(table);
    addPraiseSounds(table);
    addStockSounds(table);
    addDragSounds(table);
    addCarnivalSounds(table);
    addSortingSounds(table);
    addBoardSounds(table);
    addFindingSounds(table);
    addPaintSounds(table);
    addCleaningSounds(table);
    addColoringSounds(table);
    addTappingSounds(table);
    addPoppingSounds(table);
    addTraceSounds(table);
    addPianoSounds(table);
    addPianoTunes(table);
    return table;
}

}

void addSounds(Jobs& jobs)
{
    const auto table = collectSounds();
    for (const auto& [path, row] : table.rows())
        addSoundJob(jobs, path, row);
}

}
