#pragma once

#include "sound/Sound.h"
#include "sound/SoundKind.h"

#include <optional>

namespace content {

// Decibels below full scale: the mean power of the louder tenths of a second, weighted roughly as the ear hears.
double loudnessOf(const Samples&);

// The finished MP3: trimmed, levelled for its kind, and checked as a player would decode it. Throws on a fault.
std::string produceMp3(const Sound&, SoundKind);

// What is wrong with a finished sound of this kind, if anything.
std::optional<std::string> findFault(const Samples&, SoundKind);

}
