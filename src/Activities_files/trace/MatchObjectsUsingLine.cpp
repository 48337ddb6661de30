/*
 * Runs a matching game in which a press on either end of a pair starts a stroke, and each move
 * redraws one straight line from the pressed clip to the finger. When the probe clip under the
 * finger overlaps the partner, onMove() locks the board with m_isMatching and schedules match().
 * That plays the target's celebration, hides the pair and unlocks the board, or finishes the game
 * after the last pair.
 */
#include "Activities_files/trace/MatchObjectsUsingLine.h"

#include "Activities_files/trace/Ink.h"
#include "runtime/Drawing.h"

#include <cmath>

namespace plinkwood {

namespace {

constexpr double lineWidth = 10;
constexpr Rgb lineColor = 0x000000;
constexpr Millis matchDelay = 500ms;
constexpr Millis finalSoundDelay = 800ms;

}

void MatchObjectsUsingLine::start()
{
    // An empty script keeps the movie from jumping away from its last frame.
    scope().atFrame(scene(), scene().totalFrames(), [] {});
    scene().gotoAndStop(scene().totalFrames());

    for (Clip* clip : board().clips()) {
        std::string_view prefix = contains(clip->name(), "obj") ? "obj" : "target";
        if (!contains(clip->name(), prefix))
            continue;
        // One character after the prefix is read: "obj3" and "target3" both give "3", and so the
        // same pair.
        std::string digit(textAfter(clip->name(), prefix).substr(0, 1));
        Pair pair{&board().require("obj" + digit), &board().require("target" + digit)};
        clip->gotoAndStop(1);
        input().on(*clip, Touch::Press, [this, pair, clip] { onPress(pair, *clip); });
    }
    probe().setTouchable(false);
    m_line = &addInkLayer(board());
}

void MatchObjectsUsingLine::onPress(Pair pair, Clip& pressed)
{
    // Presses are ignored from a hit until the target is hidden, so two matches never overlap.
    if (m_isMatching)
        return;
    hand().root().hide();
    feedback().right();
    m_stroke.begin([this, pair, &pressed](TouchEvent& move) { onMove(pair, pressed, board().fromStage(move.point)); },
        [this](TouchEvent&) {
            m_line->clear();
            feedback().wrong();
        });
}

void MatchObjectsUsingLine::onMove(Pair pair, Clip& pressed, Point finger)
{
    // The partner is whichever end was not pressed, so a line can be drawn in both directions.
    const Clip& partner = &pressed == pair.object ? *pair.target : *pair.object;
    probe().setPosition(finger);
    if (!probe().overlaps(partner)) {
        drawLineFrom(pressed, finger);
        return;
    }
    m_stroke.end();
    m_isMatching = true;
    drawLineFrom(pressed, partner.position());
    scope().after(matchDelay, [this, pair] { match(pair); });
}

void MatchObjectsUsingLine::match(Pair pair)
{
    // This sound comes 1300 ms after the hit: 500 ms until match() runs, and then 800 ms more.
    scope().after(finalSoundDelay, [this] { feedback().final(); });
    m_line->clear();
    pair.object->hide();
    playToEnd(scope(), *pair.target, [this, pair] {
        pair.target->hide();
        m_isMatching = false;
        if (++m_joined == num())
            finish({});
    });
    pair.target->gotoAndPlay(2);
}

void MatchObjectsUsingLine::drawLineFrom(const Clip& clip, Point end)
{
    m_line->clear();
    // Only the start is cut to whole units, towards zero: 120.7 becomes 120 and -3.5 becomes -3.
    drawLine(*m_line, {std::trunc(clip.x()), std::trunc(clip.y())}, end, lineWidth, lineColor);
}

}
