/*
 * Pulls decoded sound through an SDL resampler: a read decodes block by block until enough
 * converted bytes wait there or no pass is left, then takes them out.
 */
#include "platform/audio/SoundStream.h"

#include "runtime/Sound.h"

#include <SDL_audio.h>
#include <array>

namespace plinkwood {

SoundStream::SoundStream(std::unique_ptr<Mp3File> file, int times)
    : m_file(std::move(file))
    , m_resampler(SDL_NewAudioStream(
          AUDIO_S16SYS, Mp3File::channelCount, m_file->sampleRate(), AUDIO_S16SYS, Mp3File::channelCount, sampleRate))
    , m_passesLeft(times)
{
}

SoundStream::~SoundStream()
{
    SDL_FreeAudioStream(m_resampler);
}

std::size_t SoundStream::read(std::span<std::uint8_t> buffer)
{
    int wanted = static_cast<int>(buffer.size());
    while (m_resampler && m_passesLeft != 0 && SDL_AudioStreamAvailable(m_resampler) < wanted)
        decodeMore();
    return std::max(0, SDL_AudioStreamGet(m_resampler, buffer.data(), wanted));
}

void SoundStream::decodeMore()
{
    std::array<std::uint8_t, 8192> samples;
    if (std::size_t filled = m_file->read(samples); filled > 0) {
        SDL_AudioStreamPut(m_resampler, samples.data(), static_cast<int>(filled));
        m_atStartOfPass = false;
        return;
    }

    // A file that gives nothing at all must not be repeated for ever.
    if (m_atStartOfPass)
        m_passesLeft = 0;
    else if (m_passesLeft != SoundOptions::forever)
        --m_passesLeft;

    m_atStartOfPass = true;
    // Only the end of the last pass flushes. The resampler holds back some samples until more
    // follow; between passes the next one supplies them, so the sound runs on without a break.
    if (m_passesLeft == 0)
        SDL_AudioStreamFlush(m_resampler);
    else
        m_file->rewind();
}

}
