/*
 * Drives a clip by hand from a per-frame handler in an owner's scope, with one registry entry for
 * each clip being stepped.
 */
#include "core/ui/AnimController.h"

#include "runtime/Clip.h"

namespace plinkwood {

void AnimController::fastForward(Scope& owner, Clip& clip, Callback callback, Stepping stepping)
{
    // Entries whose owner was cleared are dropped first, or their clips would seem busy and never
    // start again.
    std::erase_if(m_registry, [](auto& entry) { return !entry.second.isActive(); });
    if (m_registry.contains(&clip))
        return;

    if (stepping.stopFrame == 0)
        stepping.stopFrame = clip.totalFrames() - 1;
    clip.gotoAndStop(stepping.startFrame);

    m_registry[&clip] = owner.everyFrame([this, clip = share(clip), callback, stepping]() mutable {
        clip->gotoAndStop(clip->currentFrame() + stepping.step);
        if (clip->currentFrame() < stepping.stopFrame)
            return;
        if (--stepping.times > 0) {
            clip->gotoAndStop(1);
            return;
        }
        // The entry goes before the callback runs, so the callback can step the same clip again.
        stopClip(*clip);
        if (callback)
            callback();
    });
}

void AnimController::stopClip(Clip& clip)
{
    clip.stop();
    if (auto entry = m_registry.extract(&clip))
        entry.mapped().cancel();
}

}
