/*
 * Shares the audio device's channels among sounds and keeps their deadlines. The owner asks next()
 * for the earliest one and calls endDue() when it has come, which frees the channel and runs the
 * callback.
 */
#pragma once

#include "runtime/Journal.h"
#include "runtime/Schedule.h"
#include "runtime/Sound.h"

namespace plinkwood {

class Voice;

// Hands out the device's channels and times the ends of their sounds.
class Mixer {
public:
    Mixer(AudioDevice&, const Journal&);
    ~Mixer();

    std::shared_ptr<Subscription> play(std::string_view path, SoundOptions, Millis now);
    void stopAll(Millis now);
    void setMasterVolume(double);
    double masterVolume() const { return m_masterVolume; }

    void endDue(Runtime&);
    Deadline next();

private:
    friend class Voice;

    // None when every channel is taken.
    std::optional<int> freeChannel();

    AudioDevice& m_device;
    const Journal& m_journal;
    Subscribers<Voice> m_voices;
    double m_masterVolume = 1;
};

}
