/*
 * Shows the copies of dropped things and steps the counter once a copy is past its middle.
 * `reveal` marks a drop as pending and starts the watch that runs `count` in every frame; `count`
 * makes the step and clears the mark.
 */
#include "Activities_files/drag/CollectedCopies.h"

#include "Activities_files/skeleton/Children.h"
#include "runtime/Clip.h"
#include "runtime/Scope.h"

namespace plinkwood {

CollectedCopies::CollectedCopies(Scope& scope, Clip& container)
    : m_scope(scope)
    , m_container(container)
    , m_counter(container.find("CollectPlay"))
{
    for (Clip* copy : container.clipsContaining("Copy"))
        copy->hide();
}

void CollectedCopies::reveal(std::string_view thingName)
{
    for (Clip* copy : upperClipsContaining(m_container, thingName)) {
        copy->show();
        if (m_counter)
            copy->play();
    }
    m_isDropPending = true;
    // One watch serves all drops. It starts only if there is a counter, so `count` can use the
    // pointer unchecked.
    if (m_counter && !m_counting.isActive())
        m_counting = m_scope.everyFrame([this] { count(); });
}

void CollectedCopies::count()
{
    bool isHalfWay = false;
    for (Clip* copy : upperClipsContaining(m_container, "Copy")) {
        if (copy->isOnLastFrame())
            copy->stop();
        // In a copy of 20 frames, frame 10 gives 20 > 20, not yet; frame 11 gives 22 and passes.
        isHalfWay |= copy->currentFrame() * 2 > copy->totalFrames();
    }
    if (m_isDropPending && isHalfWay) {
        m_counter->nextFrame();
        m_isDropPending = false;
    }
}

}
