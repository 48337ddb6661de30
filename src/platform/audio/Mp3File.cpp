/*
 * Decodes an MP3 through one mpg123 handle, which the object owns from construction to
 * destruction. Opening fixes the output format and measures the length; after that, reading and
 * rewinding share the handle's one position, so a rewind makes the next read start over.
 */
#include "platform/audio/Mp3File.h"

#include <mpg123.h>

namespace plinkwood {

Mp3File::Mp3File()
    : m_decoder(mpg123_new(nullptr, nullptr))
{
    mpg123_param(m_decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
}

Mp3File::~Mp3File()
{
    mpg123_delete(m_decoder);
}

std::unique_ptr<Mp3File> Mp3File::open(const std::string& path)
{
    std::unique_ptr<Mp3File> file(new Mp3File);
    long sampleRate = 0;
    if (mpg123_open_fixed(file->m_decoder, path.c_str(), MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK
        || mpg123_getformat(file->m_decoder, &sampleRate, nullptr, nullptr) != MPG123_OK)
        return nullptr;

    // From the header; opening has counted the frames of a file whose header does not say.
    auto samples = mpg123_length(file->m_decoder);
    if (samples <= 0)
        return nullptr;
    file->m_sampleRate = static_cast<int>(sampleRate);
    // The length counts samples per channel, so 88200 at 44100 Hz make 2 seconds, stereo or not.
    file->m_length = std::chrono::duration<double>(static_cast<double>(samples) / sampleRate);
    return file;
}

std::size_t Mp3File::read(std::span<std::uint8_t> buffer)
{
    std::size_t filled = 0;
    mpg123_read(m_decoder, buffer.data(), buffer.size(), &filled);
    return filled;
}

void Mp3File::rewind()
{
    mpg123_seek(m_decoder, 0, SEEK_SET);
}

}
