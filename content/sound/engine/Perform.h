#pragma once

#include "sound/engine/Score.h"

namespace content {

// Plays the notes on the soundfont, with their release and a little room.
Samples perform(Instrument, const std::vector<Note>&, double stepSeconds);

}
