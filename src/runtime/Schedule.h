#pragma once

#include "runtime/Clock.h"

#include <cmath>
#include <optional>

namespace plinkwood {

// When something next needs a turn; none is never.
using Deadline = std::optional<Millis>;

inline Deadline earlier(Deadline one, Deadline other)
{
    return !one || (other && *other < *one) ? other : one;
}

// The first beat after `time`. Beats are counted from the clock's start, so that everything at 60 Hz moves together.
inline Millis beatAfter(Millis time, double beatsPerSecond)
{
    constexpr double roundingSlack = 1e-6;
    double beat = std::floor(time.count() * beatsPerSecond / 1000 + roundingSlack) + 1;
    return Millis(beat * 1000 / beatsPerSecond);
}

}
