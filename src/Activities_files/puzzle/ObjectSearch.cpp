/*
 * Keeps the shared state of a search: the number of finds, the request on show and the markers. A
 * find counts and steps the carrier at once, but only notes that the indicator is due, and
 * stepIndicator moves it later. beginSearch has to run first, as it looks up the markers that the
 * other methods test for.
 */
#include "Activities_files/puzzle/ObjectSearch.h"

namespace plinkwood {

namespace {

constexpr Millis markerTime = 500ms;

}

bool ObjectSearch::isAskedFor(const Node& object, std::string_view prefix) const
{
    // With the indicator on frame 3 and the prefix "obj", only "obj3" is asked for.
    return object.name() == numbered(prefix, indicator().currentFrame());
}

void ObjectSearch::beginSearch()
{
    indicator().gotoAndStop(1);
    carrier().gotoAndStop(1);
    m_marker = scene().find("focusObj_stop");
    if (m_marker) {
        m_marker->hide();
        m_pointer = &scene().require("focusObj_play");
    }
    playPopup();
}

void ObjectSearch::playPopup()
{
    Clip* popup = scene().find("popup");
    if (!popup)
        return;
    indicator().hide();
    popup->show();
    playToEnd(scope(), *popup, [this, popup] {
        park(*popup);
        // The last find may come while the popup is still playing, and then no request may
        // reappear.
        if (!isComplete())
            indicator().show();
    });
}

void ObjectSearch::countFind()
{
    ++m_correct;
    m_isStepPending = true;
    carrier().nextFrame();
    if (!isComplete())
        playPopup();
}

void ObjectSearch::stepIndicator()
{
    // Clearing the flag as it is read makes repeated calls harmless, and lets the timer after a
    // mistake leave the request as it is.
    if (std::exchange(m_isStepPending, false))
        indicator().nextFrame();
}

void ObjectSearch::hideRequest()
{
    hideChild(scene(), "popup");
    indicator().hide();
}

void ObjectSearch::showMarker(Verdict verdict, Point inScene)
{
    if (!hasMarkers())
        return;
    m_pointer->hide();
    m_marker->gotoAndStop(static_cast<int>(verdict));
    m_marker->setPosition(inScene);
    m_marker->show();
}

void ObjectSearch::showPointer()
{
    if (!hasMarkers())
        return;
    m_marker->hide();
    // A marker timer may still fire after closeSearch, and must not bring the pointer back.
    m_pointer->setVisible(!m_isClosed);
}

void ObjectSearch::replayPointer()
{
    showPointer();
    if (hasMarkers())
        m_pointer->gotoAndPlay(1);
}

void ObjectSearch::markBriefly(Verdict verdict, Point inScene)
{
    if (!hasMarkers())
        return;
    showMarker(verdict, inScene);
    scope().after(markerTime, [this] {
        stepIndicator();
        showPointer();
    });
}

void ObjectSearch::collect(Clip& object)
{
    countFind();
    markBriefly(Verdict::Find, object.position());
    feedback().takeLabelSound(object);
    feedback().right();
    object.hide();
    if (Clip* carried = carrier().find("obj"))
        carried->gotoAndPlay(1);
}

void ObjectSearch::reject(Point inScene)
{
    feedback().wrong();
    markBriefly(Verdict::Mistake, inScene);
}

void ObjectSearch::watchCarriedObject()
{
    scope().everyFrame([this] { stopChildAtEnd(carrier(), "obj"); });
}

void ObjectSearch::closeSearch()
{
    // Set before showPointer, which then hides the pointer along with the marker.
    m_isClosed = true;
    hideRequest();
    showPointer();
}

}
