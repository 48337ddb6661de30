#pragma once

#include "games/cast/Pet.h"

// Makes somebody of a plain shape or a thing, which should be about 400 across and centred on the origin.

namespace content {

// `Mood::Blinking` is fast asleep.
Art withFace(const Art& body, Mood);
// With a face, arms and legs. It throws up its arms when it is happy.
Art withLimbs(const Art& body, Mood);
// A shape in one colour, shaded so that it looks plump.
Art plump(const Path&, Color);

}
