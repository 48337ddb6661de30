#pragma once

#include "runtime/Clock.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace plinkwood {

// Decodes an MP3 file bit by bit, as 16-bit stereo and without the encoder's padding at either end.
class Mp3File {
public:
    static constexpr int channelCount = 2;

    // Null when the file is missing or holds no sound.
    static std::unique_ptr<Mp3File> open(const std::string& path);

    Mp3File(const Mp3File&) = delete;
    ~Mp3File();

    int sampleRate() const { return m_sampleRate; }
    Millis length() const { return m_length; }

    // Gives how many bytes it has filled: 0 at the end.
    std::size_t read(std::span<std::uint8_t>);
    void rewind();

private:
    Mp3File();

    mpg123_handle_struct* m_decoder;
    int m_sampleRate = 0;
    Millis m_length{0};
};

}
