#pragma once

#include "runtime/Scope.h"

namespace plinkwood {

// Plays the clip on, and stops it when it next reaches that frame.
Handle playToFrame(Scope&, Clip&, int frame, Callback then = {});
// Plays the clip on, and stops it when it next reaches its last frame. A clip of one frame never enters that frame
// anew, so `then` follows in the next turn.
Handle playToEnd(Scope&, Clip&, Callback then = {});
// Lets a progress bar play on by that many frames. It shows the frame after them for a moment, if it has one.
Handle growBar(Scope&, Clip& bar, int frames);
// For a per-frame watcher: the child, if it is there, stops on its last frame instead of playing round again.
void stopChildAtEnd(Container&, std::string_view name);

}
