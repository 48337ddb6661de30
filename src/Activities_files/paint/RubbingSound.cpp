#include "Activities_files/paint/RubbingSound.h"

#include <utility>

namespace plinkwood {

void RubbingSound::keepPlaying(std::string_view path)
{
    if (!std::exchange(m_hasStarted, true))
        m_channel = m_scope.play(path, {.onEnd = [this] { m_hasStarted = false; }});
}

void RubbingSound::stop()
{
    m_channel.stop();
    m_hasStarted = false;
}

}
