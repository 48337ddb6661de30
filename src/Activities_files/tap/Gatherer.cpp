/*
 * Fetching is a pair of calls around the playing of a caught thing: the first hides the source,
 * the second may bring it back and sets the target playing.
 */
#include "Activities_files/tap/Gatherer.h"

#include "runtime/Clip.h"

namespace plinkwood {

Gatherer::Gatherer(const Clip& scene)
    : m_source(scene.find("src"))
    , m_target(scene.find("_target"))
{
    if (m_target)
        m_target->gotoAndStop(1);
}

void Gatherer::beginFetching()
{
    // Without a source it never becomes busy, so catches may then overlap.
    m_isBusy = hasSource();
    if (m_source)
        m_source->hide();
}

void Gatherer::endFetching(Source source)
{
    m_isBusy = false;
    if (m_source && source == Source::Returns) {
        m_source->play();
        m_source->show();
    }
    if (m_target)
        m_target->play();
}

void Gatherer::watchTarget()
{
    if (m_target && m_target->isOnLastFrame())
        m_target->gotoAndStop(1);
}

}
