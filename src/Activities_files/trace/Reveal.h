#pragma once

#include "runtime/Forward.h"
#include "runtime/Scope.h"

namespace plinkwood {

// How the picture appears once the child has drawn its outline: slowly at first, and then all at once.
inline void fadeInPicture(Scope& scope, Node& picture, Callback onEnd)
{
    scope.tween(picture, {.alpha = 1, .frames = 5, .ease = Ease::StrongIn, .onEnd = std::move(onEnd)});
}

}
