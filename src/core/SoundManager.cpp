/*
 * Drives one slot for effects and one for the background track, each going from a pending start to
 * a playing channel. A new request clears its slot before it schedules its own start on the
 * owner's scope.
 */
#include "core/SoundManager.h"

namespace plinkwood {

void SoundManager::SoundRqst::cleanUp()
{
    start.cancel();
    channel.stop();
    *this = {};
}

SoundManager::SoundId SoundManager::playSound(std::string soundPath, int times)
{
    return playSound(appScope(), std::move(soundPath), {.times = times});
}

SoundManager::SoundId SoundManager::playSound(Scope& owner, std::string soundPath, EffectOptions options)
{
    cutEffect();
    auto play = [this, &owner, soundPath, options] {
        bool isEnded = options.unheard == EffectOptions::Unheard::CountsAsEnded;
        m_effect.channel = owner.play(soundPath,
            {.times = options.times, .onEnd = options.onEnd, .onLost = isEnded ? options.onEnd : options.onLost});
    };
    m_effect.owner = &owner;
    m_effect.start = options.addDelay > 0ms ? owner.after(options.addDelay, play) : owner.soon(play);
    // The lambda above holds its own copy of the options, so this move does not empty its
    // callbacks.
    m_effect.onLost = std::move(options.onLost);
    return ++m_soundID;
}

void SoundManager::cutEffect()
{
    // A request that has ended is no longer active and reports no loss. stopSound bypasses this
    // check and so calls nothing.
    if (m_effect.isActive() && m_effect.onLost)
        m_effect.owner->soon(m_effect.onLost);
    m_effect.cleanUp();
}

void SoundManager::stopSound(SoundId id)
{
    // An older id belongs to an effect that was already cut, and must not stop the newer one.
    if (id == m_soundID)
        m_effect.cleanUp();
}

void SoundManager::playBG(Scope& owner, std::string soundPath)
{
    stopBG();
    m_bgData.start = owner.soon(
        [this, &owner, soundPath] { m_bgData.channel = owner.play(soundPath, {.times = SoundOptions::forever}); });
}

void SoundManager::stopBG()
{
    m_bgData.cleanUp();
}

}
