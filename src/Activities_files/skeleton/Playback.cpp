/*
 * Clips are played by starting them and putting a one-shot frame watch on the caller's scope; the
 * watch stops the clip before it runs the callback, so the callback may start the clip again.
 */
#include "Activities_files/skeleton/Playback.h"

#include "runtime/Clip.h"

namespace plinkwood {

Handle playToFrame(Scope& scope, Clip& clip, int frame, Callback then)
{
    clip.play();
    return scope.onceAtFrame(clip, frame, [&clip, then = std::move(then)] {
        clip.stop();
        if (then)
            then();
    });
}

Handle playToEnd(Scope& scope, Clip& clip, Callback then)
{
    if (clip.totalFrames() == 1)
        return then ? scope.soon(std::move(then)) : Handle();
    return playToFrame(scope, clip, clip.totalFrames(), std::move(then));
}

Handle growBar(Scope& scope, Clip& bar, int frames)
{
    // From frame 1 with 10 frames, the bar plays to 12 and steps back to rest on 11.
    return playToFrame(scope, bar, bar.currentFrame() + frames + 1, [&bar] { bar.previousFrame(); });
}

void stopChildAtEnd(Container& parent, std::string_view name)
{
    Clip* child = parent.find(name);
    if (child && child->currentFrame() == child->totalFrames() - 1)
        child->nextFrame();
}

}
