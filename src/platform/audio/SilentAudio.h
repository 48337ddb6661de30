#pragma once

#include "platform/Files.h"
#include "runtime/Sound.h"

#include <unordered_map>

namespace plinkwood {

// Only measures sounds, so that each ends when it would have.
class SilentAudio final : public AudioDevice {
public:
    explicit SilentAudio(Files files)
        : m_files(std::move(files))
    {
    }

    std::optional<Millis> start(int channel, const std::string& path, int times, double volume) override;
    void setVolume(int, double) override {}
    void stop(int) override {}

private:
    Files m_files;
    std::unordered_map<std::string, Millis> m_lengths;
};

}
