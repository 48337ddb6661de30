#pragma once

#include "sound/Sound.h"

#include <functional>

namespace content {

// The pitch of a voice every `pitchStep` seconds, in hertz, or 0 where it is unvoiced or silent.
constexpr double pitchStep = 0.01;
std::vector<double> pitchTrack(const Samples&);

// The voice raised by `semitonesAt(share)` semitones (lowered below zero), where `share` runs from 0 at the first
// voiced moment to 1 at the last, keeping its length and the shape of its mouth: each period is cut out and laid again
// closer together or further apart.
Samples repitched(const Samples&, const std::function<double(double share)>& semitonesAt);

}
