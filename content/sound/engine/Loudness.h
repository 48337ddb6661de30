#pragma once

#include "sound/Sound.h"

namespace content {

// Loudness units relative to full scale (LUFS): the EBU R128 measure of how loud a listener finds a sound. A sound
// shorter than the measure's window of 0.4 s is taken as if it were played back to back, so that a short effect is
// held to the mean power of a long one, and so heard a little softer.
double loudnessOf(const Samples&);

// The highest level that the waveform reaches between its samples too, as a player's converter rebuilds it.
double truePeakOf(const Samples&);

// The mean power, in decibels below full scale.
double rmsOf(const Samples&);

}
