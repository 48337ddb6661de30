#pragma once

#include "kit/Art.h"
#include "kit/Motion.h"

namespace content::popping {

/// The kinds of way that things travel round and round, always on screen.
enum class Course {
    Water, ///< To and fro in gentle waves.
    Air,   ///< The same, higher up and in wider swoops.
    Ground,
    Pond,
    Road,
    Rails,
};

/// The way of the middle of one of `count` travellers, as a loop. It is flipped to face where it goes, and so should be
/// drawn facing right.
Motion lapOf(Course, int traveller, int count, int framesPerLap);
/// What is to be seen of the course itself.
Art trackOf(Course);

}
