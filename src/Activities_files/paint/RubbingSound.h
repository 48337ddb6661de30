#pragma once

#include "runtime/Scope.h"

namespace plinkwood {

// The noise of a tool: it plays back to back for as long as the tool keeps moving, and never over itself.
class RubbingSound {
public:
    explicit RubbingSound(Scope& scope)
        : m_scope(scope)
    {
    }

    void keepPlaying(std::string_view path);
    void stop();

private:
    Scope& m_scope;
    Channel m_channel;
    // Stays set after a sound that is missing, which is thus asked for once and not at every move.
    bool m_hasStarted = false;
};

}
