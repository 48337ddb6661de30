#pragma once

#include "runtime/Scope.h"

namespace plinkwood {

// Plays the clip on, and stops it when it next reaches its last frame. A clip of one frame never enters that frame
// anew, so `then` follows in the next turn.
Handle playToEnd(Scope&, Clip&, Callback then);

}
