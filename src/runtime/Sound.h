#pragma once

#include "runtime/Clock.h"
#include "runtime/Forward.h"
#include "runtime/Subscription.h"

#include <optional>
#include <string>

namespace plinkwood {

struct SoundOptions {
    static constexpr int forever = -1;

    // Passes, back to back.
    int times = 1;
    // From 0 to 1.
    double volume = 1;
    // After the last pass has played out.
    Callback onEnd;
    // In place of onEnd, in a later turn: the file is missing, no channel is free, or all sounds were stopped.
    // Stopping the channel itself or clearing its scope calls neither.
    Callback onLost;
};

// One playing sound.
class Channel : public Handle {
public:
    using Handle::Handle;

    bool isPlaying() const;
    void stop() const { cancel(); }
    void setVolume(double) const;
};

// What the runtime asks of the platform to make sound. The runtime times the ends itself, so a device that makes no
// noise is a whole device.
class AudioDevice {
public:
    static constexpr int channelCount = 32;

    virtual ~AudioDevice() = default;

    // Starts the file on a channel that is free, and gives the length of one pass; none when it cannot be played.
    // The path is relative to the asset tree, or the "file://" URL of a file. `times` may be SoundOptions::forever.
    virtual std::optional<Millis> start(int channel, const std::string& path, int times, double volume) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    // Cuts the sound. Not called for one that has played out, though its channel may then be started again.
    virtual void stop(int channel) = 0;
};

}
