#pragma once

#include "sound/Sound.h"
#include "sound/SoundKind.h"

#include <optional>

namespace content {

// How loud a listener hears the sounds of a kind: a loudness (LUFS) and how far one may stray from it.
struct Band {
    double loudness;
    double tolerance;
};

Band bandOf(SoundKind);
const char* nameOf(SoundKind);

// The level of a finished sound, measured on its file.
struct Levels {
    double loudness; // LUFS
    double rms;      // decibels below full scale
    double truePeak; // decibels below full scale
    double seconds;
};

Levels levelsOf(const Samples&);

struct Mp3 {
    std::string bytes;
    Levels levels;
};

// The finished MP3: trimmed, levelled for its kind, and checked as a player would decode it. Throws on a fault.
// A sound that the app plays at less than full volume is made louder by as much, so that it is heard as its kind.
Mp3 produceMp3(const Sound&, SoundKind, double playedAtVolume = 1);
// The same, of a sound that is rendered already.
Mp3 produceMp3(Samples, SoundKind, double playedAtVolume = 1);

// What is wrong with a finished sound of this kind, if anything.
std::optional<std::string> findFault(const Samples&, SoundKind, double playedAtVolume = 1);

}
