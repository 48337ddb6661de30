/*
 * Follows one stroke around a closed outline and shows a picture when it succeeds. A press on the
 * band starts the line and the stroke; each move then counts a checkpoint, extends the line or
 * wipes it. `m_passed` and the visible checkpoints together hold the progress, and `wipe` sets
 * both back. A win closes the input, waits, and then fades the picture in.
 */
#include "Activities_files/trace/TraceTheLine_Act.h"

#include "Activities_files/trace/Ink.h"
#include "runtime/Drawing.h"

namespace plinkwood {

namespace {

constexpr double traceWidth = 15;
constexpr Rgb traceColor = 0x00ff00;
constexpr Millis pictureDelay = 1000ms;

}

void TraceTheLine_Act::start()
{
    m_band = &scene().require("path");
    m_startMarker = &scene().require("startPoint");
    m_outline = &scene().require("outline");
    m_picture = &scene().require("real");
    for (int number = 1; number <= num(); ++number)
        m_checkpoints.push_back(&scene().require(numbered("_chk", number)));

    m_picture->hide();
    m_picture->setAlpha(0);
    // Otherwise the guide could take touches that are meant for the band.
    m_outline->setTouchable(false);
    setMarkersVisible(false);
    // Must follow the hiding of all markers, so that the start marker alone shows before the first
    // press.
    m_startMarker->show();
    m_trace = &addInkLayer(scene());
    input().on(*m_band, Touch::Press, [this](TouchEvent& press) { onPress(scene().fromStage(press.point)); });
}

void TraceTheLine_Act::onPress(Point finger)
{
    hand().hide();
    m_trace->beginLine(traceWidth, {.color = traceColor}, finger);
    m_startMarker->setPosition(finger);
    setMarkersVisible(true);
    m_stroke.begin([this](TouchEvent& move) { onMove(move); }, [this](TouchEvent& release) { onRelease(release); });
}

void TraceTheLine_Act::onMove(const TouchEvent& move)
{
    auto checkpoint = std::ranges::find_if(m_checkpoints, [&](Clip* each) { return each->contains(move.target); });
    if (checkpoint != m_checkpoints.end()) {
        (*checkpoint)->hide();
        // The count relies on a hidden checkpoint no longer being a target, so that each counts
        // once in a stroke.
        ++m_passed;
    } else if (!m_band->contains(move.target) && !m_startMarker->contains(move.target)) {
        wipe();
        return;
    }

    // Moves come in quick succession, so a new sound starts only when the last has ended.
    if (!m_traceSound.isPlaying())
        m_traceSound = feedback().right();
    m_trace->lineTo(scene().fromStage(move.point));
    if (closesTheOutline(move))
        win();
}

void TraceTheLine_Act::onRelease(const TouchEvent& release)
{
    m_traceSound.stop();
    if (closesTheOutline(release))
        win();
    else
        wipe();
}

bool TraceTheLine_Act::closesTheOutline(const TouchEvent& touch) const
{
    // Coming back early does not count: with four checkpoints, touching the start marker after
    // three just lets the stroke go on.
    return m_passed == num() && m_startMarker->contains(touch.target);
}

void TraceTheLine_Act::setMarkersVisible(bool visible)
{
    m_startMarker->setVisible(visible);
    for (Clip* checkpoint : m_checkpoints)
        checkpoint->setVisible(visible);
}

void TraceTheLine_Act::wipe()
{
    m_stroke.end();
    m_trace->clear();
    m_passed = 0;
    setMarkersVisible(false);
}

void TraceTheLine_Act::win()
{
    // This ends the presses and the stroke, so a release after the win cannot wipe the trace. The
    // delay runs on `scope()`, which is not cleared.
    input().clear();
    hideButtons();
    scope().after(pictureDelay, [this] { showPicture(); });
}

void TraceTheLine_Act::showPicture()
{
    feedback().final();
    wipe();
    m_band->hide();
    m_outline->hide();
    // Its timeline has been running unseen, and the picture must appear exactly where its outline was.
    reveal(*m_picture);
    fadeInPicture(scope(), *m_picture, [this] { finish({.praiseAfter = 1500ms, .reportAfter = 3500ms}); });
}

}
