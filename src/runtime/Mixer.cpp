/*
 * Plays sounds on the device's fixed set of channels and reports how each one finished. play()
 * registers a Voice, then gives it a channel or marks it lost. The device is never asked whether a
 * sound is over: the end is computed from its length, and endDue() acts once the clock reaches it.
 * A voice's channel doubles as its state, since a voice without one is silent.
 */
#include "runtime/Mixer.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"

#include <bitset>
#include <utility>

namespace plinkwood {

// One sound. Without a channel it is lost, and lives on only to say so.
class Voice final : public Subscription {
public:
    Voice(Mixer& mixer, SoundOptions options)
        : options(std::move(options))
        , m_mixer(mixer)
    {
    }

    // A volume of 3 counts as 1, and 0.5 under a master volume of 0.5 gives 0.25.
    double loudness() const { return std::clamp(options.volume, 0.0, 1.0) * m_mixer.m_masterVolume; }

    void updateVolume() const
    {
        if (channel)
            m_mixer.m_device.setVolume(*channel, loudness());
    }

    // The loss is not reported here but falls due at once, so that onLost runs from the next
    // endDue() and not inside play() or stopAll(). With nobody to tell, the voice goes
    // immediately.
    void lose(Millis now)
    {
        cut();
        endsAt = now;
        if (!options.onLost)
            cancel();
    }

    // Gives what is to be called.
    Callback end()
    {
        // Taking the channel away both tells an ended sound from a lost one and keeps cut() from
        // stopping a channel that has already run out. The callback is copied first because
        // release() clears both.
        Callback callback = std::exchange(channel, std::nullopt) ? options.onEnd : options.onLost;
        cancel();
        return callback;
    }

    SoundOptions options;
    std::optional<int> channel;
    Deadline endsAt;

private:
    void cut()
    {
        if (auto playing = std::exchange(channel, std::nullopt))
            m_mixer.m_device.stop(*playing);
    }

    void release() override
    {
        cut();
        options.onEnd = options.onLost = nullptr;
    }

    Mixer& m_mixer;
};

bool Channel::isPlaying() const
{
    auto voice = std::dynamic_pointer_cast<Voice>(m_subscription.lock());
    return voice && voice->channel;
}

void Channel::setVolume(double volume) const
{
    if (auto voice = std::dynamic_pointer_cast<Voice>(m_subscription.lock())) {
        voice->options.volume = volume;
        voice->updateVolume();
    }
}

Mixer::Mixer(AudioDevice& device, const Journal& journal)
    : m_device(device)
    , m_journal(journal)
{
}

Mixer::~Mixer()
{
    // The caller may still hold a voice after the mixer is gone, so each must let go of its
    // channel while the device can be reached.
    for (auto& voice : m_voices.active())
        voice->cancel();
}

std::shared_ptr<Subscription> Mixer::play(std::string_view givenPath, SoundOptions options, Millis now)
{
    std::string path(givenPath.substr(givenPath.starts_with('/') ? 1 : 0));
    // Zero or a negative count plays once.
    int times = options.times == SoundOptions::forever ? SoundOptions::forever : std::max(options.times, 1);
    auto voice = m_voices.add(*this, std::move(options));

    auto channel = freeChannel();
    if (path.empty() || !channel) {
        voice->lose(now);
    } else if (auto length = m_device.start(*channel, path, times, voice->loudness())) {
        voice->channel = channel;
        // A length of 300 ms played 3 times ends at now + 900. Zero lengths count as 1 ms. An
        // endless sound gets no deadline, so endDue() passes over it.
        if (times != SoundOptions::forever)
            voice->endsAt = now + std::max(*length, Millis(1)) * times;
        m_journal.note({Journal::Kind::Sound, path});
    } else {
        Log::error("Sound Not Found: {}", path);
        voice->lose(now);
    }
    return voice;
}

void Mixer::stopAll(Millis now)
{
    for (auto& voice : m_voices.active())
        voice->lose(now);
}

void Mixer::setMasterVolume(double volume)
{
    m_masterVolume = std::clamp(volume, 0.0, 1.0);
    for (auto& voice : m_voices.active())
        voice->updateVolume();
}

void Mixer::endDue(Runtime& runtime)
{
    for (auto& voice : m_voices.active()) {
        // A callback run earlier in this loop may have cancelled a later voice.
        if (!voice->isActive() || !voice->endsAt || *voice->endsAt > runtime.now())
            continue;
        if (Callback callback = voice->end())
            runtime.run(callback);
    }
}

Deadline Mixer::next()
{
    Deadline first;
    for (auto& voice : m_voices.active())
        first = earlier(first, voice->endsAt);
    return first;
}

std::optional<int> Mixer::freeChannel()
{
    // Worked out afresh from the voices, so there is no separate record of free channels to keep
    // in step.
    std::bitset<AudioDevice::channelCount> taken;
    for (auto& voice : m_voices.active()) {
        if (voice->channel)
            taken.set(*voice->channel);
    }
    for (int channel = 0; channel < AudioDevice::channelCount; ++channel) {
        if (!taken[channel])
            return channel;
    }
    return std::nullopt;
}

}
