/*
 * Notes each pulse in the journal, then hands it to the back end's vibrate().
 */
#include "platform/Haptics.h"

#include "runtime/Journal.h"

#include <array>

namespace plinkwood {

void Haptics::pulse(Kind kind)
{
    // Must keep the order of Kind, whose value is the index.
    constexpr std::array names{"IMPACT", "CLICK", "SELECTION", "TAP"};
    m_journal.note({Journal::Kind::Haptic, names[static_cast<std::size_t>(kind)]});
    vibrate(kind);
}

}
