#pragma once

#include "runtime/Forward.h"

namespace plinkwood {

// Makes a clip of a piano scene answer taps with its animation and its sound, as its name says. A clip whose name says
// nothing is left alone. What it starts lasts as long as the scope.
void armPianoTapClip(Scope&, Clip&);

// The same for a drifting cloud whose child plays in its place.
void armPianoCloud(Scope&, Clip& cloud, Clip& burst, const char* sound);

}
