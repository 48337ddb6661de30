/*
 * Runs a search in which a found object stays and plays. checkFound notes the tapped object as the
 * watched one and either wakes it or shows a mistake marker for a while; playLabelSound follows
 * the watched object frame by frame and sounds its labels.
 */
#include "Activities_files/puzzle/FindObjToPlay_Act.h"

namespace plinkwood {

namespace {

constexpr Millis mistakeMarkerTime = 800ms;

}

void FindObjToPlay_Act::start()
{
    beginSearch();
    for (int number = 1; number <= num(); ++number) {
        Clip& object = scene().require(numbered("obj", number));
        object.gotoAndStop(1);
        scope().atFrame(object, object.totalFrames(), [&object] { object.stop(); });
        input().on(object, Touch::Tap, [this, &object, number] {
            // Objects are asked for in number order, so after two finds "obj1" and "obj2" ignore
            // taps.
            if (number > correct() && &object != m_waiting)
                checkFound(object);
        });
    }
    scope().everyFrame([this] { playLabelSound(); });
}

void FindObjToPlay_Act::checkFound(Clip& object)
{
    hand().hide();
    // A newly tapped object starts from 0, so that even its current frame counts as new.
    if (std::exchange(m_watched, &object) != &object)
        m_watchedFrame = 0;

    if (isAskedFor(object)) {
        wake(object);
        return;
    }
    feedback().wrong();
    showMarker(Verdict::Mistake, object.position());
    scope().after(mistakeMarkerTime, [this] { replayPointer(); });
}

void FindObjToPlay_Act::wake(Clip& object)
{
    countFind();
    stepIndicator();
    object.gotoAndPlay(1);
    // Objects with labels get their sounds from playLabelSound instead.
    if (object.labels().empty())
        feedback().right();

    showMarker(Verdict::Find, object.position());
    // After the last find no such object need exist, and null blocks no taps.
    m_waiting = scene().find(numbered("obj", correct() + 1));
    star().burstOn(object, [this] {
        m_waiting = nullptr;
        replayPointer();
    });

    if (isComplete()) {
        hideRequest();
        finish({.praiseAfter = 1200ms, .reportAfter = 2600ms});
    }
}

void FindObjToPlay_Act::playLabelSound()
{
    if (!m_watched || m_watched->currentFrame() == m_watchedFrame)
        return;
    m_watchedFrame = m_watched->currentFrame();
    if (labelSoundOf(*m_watched)) {
        feedback().takeLabelSound(*m_watched, LabelSound::WithExtension);
        feedback().right();
    }
}

}
