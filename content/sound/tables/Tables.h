#pragma once

// All that a table needs to write its rows.
#include "sound/Music.h"
#include "sound/SoundTable.h"
#include "sound/Speech.h"
#include "sound/Synth.h"
#include "sound/effects/Creatures.h"
#include "sound/effects/Playful.h"
#include "sound/effects/Things.h"

namespace content {

// The app around the games.
void addAppSounds(SoundTable&);
void addFirstRunSounds(SoundTable&);
void addPromotionSounds(SoundTable&);

// What all games share.
void addMusicSounds(SoundTable&);
void addEffectSounds(SoundTable&);
void addPraiseSounds(SoundTable&);
void addStockSounds(SoundTable&);

// Drag games.
void addDragSounds(SoundTable&);
void addCarnivalSounds(SoundTable&);
void addSortingSounds(SoundTable&);

// Puzzles.
void addBoardSounds(SoundTable&);
void addFindingSounds(SoundTable&);

// Paint games.
void addPaintSounds(SoundTable&);
void addCleaningSounds(SoundTable&);
void addColoringSounds(SoundTable&);

// Tap games.
void addTappingSounds(SoundTable&);
void addPoppingSounds(SoundTable&);

// Trace games.
void addTraceSounds(SoundTable&);
void addPianoSounds(SoundTable&);
void addPianoTunes(SoundTable&);

}
