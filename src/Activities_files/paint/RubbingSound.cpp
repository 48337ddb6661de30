/*
 * Lets a tool ask for its sound at every move, and starts it only when none is under way.
 */
#include "Activities_files/paint/RubbingSound.h"

#include <utility>

namespace plinkwood {

void RubbingSound::keepPlaying(std::string_view path)
{
    // The exchange sets the flag and returns its old value, so only the first call after an end or
    // a stop gets in.
    if (!std::exchange(m_hasStarted, true)) {
        Callback ended = [this] { m_hasStarted = false; };
        m_channel = m_scope.play(path, {.onEnd = ended, .onLost = ended});
    }
}

void RubbingSound::stop()
{
    m_channel.stop();
    m_hasStarted = false;
}

}
