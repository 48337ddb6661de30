#pragma once

/// All that a table needs to write its rows.
#include "sound/Music.h"
#include "sound/SoundTable.h"
#include "sound/Speech.h"
#include "sound/Synth.h"
#include "sound/effects/Creatures.h"
#include "sound/effects/Playful.h"
#include "sound/effects/Things.h"

namespace content {

void addAppSounds(SoundTable&);
void addPromotionSounds(SoundTable&);
void addMusicSounds(SoundTable&);
void addEffectSounds(SoundTable&);
void addPraiseSounds(SoundTable&);
void addStockSounds(SoundTable&);
void addCleaningSounds(SoundTable&);
void addDragSounds(SoundTable&);
void addCarnivalSounds(SoundTable&);
void addSortingSounds(SoundTable&);
void addPuzzleSounds(SoundTable&);
void addBoardSounds(SoundTable&);
void addFindingSounds(SoundTable&);
void addColoringSounds(SoundTable&);
void addPaintSounds(SoundTable&);
void addTapSounds(SoundTable&);
void addPoppingSounds(SoundTable&);
void addTappingSounds(SoundTable&);
void addTraceSounds(SoundTable&);
void addPianoSounds(SoundTable&);
void addPianoTunes(SoundTable&);
void addFirstRunSounds(SoundTable&);

}
