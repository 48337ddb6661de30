#include "Activities_files/skeleton/Playback.h"

#include "runtime/Clip.h"

namespace plinkwood {

Handle playToEnd(Scope& scope, Clip& clip, Callback then)
{
    if (clip.totalFrames() == 1)
        return scope.soon(std::move(then));
    clip.play();
    return scope.onceAtLastFrame(clip, [&clip, then = std::move(then)] {
        clip.stop();
        then();
    });
}

}
