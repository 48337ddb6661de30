/*
 * A stroke is a pair of stage-wide handlers, for moves and for the release, held by two handles
 * that are cancelled together.
 */
#include "Activities_files/skeleton/Stroke.h"

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

void Stroke::begin(TouchFunction onMove, TouchFunction onRelease)
{
    end();
    Scope& input = m_activity.input();
    m_moves = input.on(m_activity.stage(), Touch::Move, std::move(onMove));
    m_release
        = input.on(m_activity.stage(), Touch::Release, [this, onRelease = std::move(onRelease)](TouchEvent& event) {
              // Ending first matters: a stroke begun inside the callback would otherwise be
              // cancelled by this call.
              end();
              onRelease(event);
          });
}

void Stroke::awaitRelease(Callback onRelease)
{
    begin([](TouchEvent&) {}, [onRelease = std::move(onRelease)](TouchEvent&) { onRelease(); });
}

void Stroke::end()
{
    m_moves.cancel();
    m_release.cancel();
}

}
