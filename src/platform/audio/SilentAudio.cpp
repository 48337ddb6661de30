/*
 * Measures a sound by opening it and remembers the length by path; a failed opening is not
 * remembered, so the next start tries again.
 */
#include "platform/audio/SilentAudio.h"

#include "platform/audio/Mp3File.h"

namespace plinkwood {

std::optional<Millis> SilentAudio::start(int, const std::string& path, int, double)
{
    if (auto known = m_lengths.find(path); known != m_lengths.end())
        return known->second;
    auto file = Mp3File::open(m_files.pathOf(path));
    if (!file)
        return std::nullopt;
    return m_lengths[path] = file->length();
}

}
