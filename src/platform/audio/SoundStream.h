#pragma once

#include "platform/audio/Mp3File.h"

struct _SDL_AudioStream;

namespace plinkwood {

// The passes of one sound, back to back, as 16-bit stereo at the mixer's rate. It decodes only what is asked of it.
class SoundStream {
public:
    static constexpr int sampleRate = 44100;

    // `times` may be SoundOptions::forever.
    SoundStream(std::unique_ptr<Mp3File>, int times);
    SoundStream(const SoundStream&) = delete;
    ~SoundStream();

    // Gives how many bytes it has filled; after the last pass the rest of the buffer is left as it is.
    std::size_t read(std::span<std::uint8_t>);

private:
    void decodeMore();

    std::unique_ptr<Mp3File> m_file;
    _SDL_AudioStream* m_resampler;
    int m_passesLeft;
    bool m_atStartOfPass = true;
};

}
