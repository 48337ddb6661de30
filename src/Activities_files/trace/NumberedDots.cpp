/*
 * Keeps the order in which numbered dots may be joined, and drives the live line, the spoken words
 * and the blinking hint. startJoining() attaches handlers to every dot, which compare their number
 * with m_current at the time of the touch. Slides and taps both end in joinNextDot(), which
 * advances m_current and calls the derived class through connect() and, at the end,
 * onLastDotReached().
 */
#include "Activities_files/trace/NumberedDots.h"

#include "Activities_files/skeleton/CommonSounds.h"
#include "Activities_files/trace/Ink.h"
#include "runtime/Drawing.h"

#include <utility>

namespace plinkwood {

void NumberedDots::startJoining(Rules rules)
{
    m_rules = rules;
    m_word = feedback().paths().right;
    picture().setAlpha(0);
    picture().gotoAndStop(1);
    m_liveLine = &addInkLayer(scene());

    for (int number = 1; number <= dotCount(); ++number) {
        // Raising comes after the ink layer is added, so the dots lie above the line.
        dot(number).raise();
        input().on(dot(number), Touch::Press, [this, number] {
            if (number == m_current)
                onPress();
        });
        input().on(dot(number), Touch::Tap, [this, number] {
            if (number != m_current + 1)
                return;
            onTap();
            joinNextDot();
        });
    }
    blinkOnly(1);
}

void NumberedDots::onPress()
{
    if (m_current == 1)
        m_word = numberWord(1);
    soundFirstTouch();
    hand().hide();
    blinkOnly(m_current + 1);
    m_stroke.begin([this](TouchEvent& move) { onMove(move); },
        [this](TouchEvent&) {
            m_liveLine->clear();
            onLift();
        });
}

void NumberedDots::onMove(const TouchEvent& move)
{
    m_liveLine->clear();
    // Joining does not end the stroke here, so one slide can run through several dots. The next
    // line then starts from the dot just joined.
    if (dot(m_current + 1).contains(move.target))
        joinNextDot();
    else
        drawLine(*m_liveLine, dot(m_current).position(), scene().fromStage(move.point), lineWidth, m_rules.lineColor);
}

void NumberedDots::joinNextDot()
{
    hand().hide();
    // The step from dot 3 to dot 4 calls connect(3), and m_current is already 4 when connect()
    // runs.
    connect(m_current++);
    // Past the limit m_word keeps its value: with a limit of 10, dot 11 says the word for 10
    // again.
    if (m_current <= m_rules.highestSpokenNumber)
        m_word = numberWord(m_current);
    sayWord();
    // After the last dot the number passed matches no dot, so all of them come to rest.
    blinkOnly(m_current + 1);

    if (isComplete()) {
        input().clear();
        hideChild(stage(), StageChild::back);
        onLastDotReached();
    }
}

void NumberedDots::blinkOnly(int blinking)
{
    for (int number = 1; number <= dotCount(); ++number) {
        if (number == blinking)
            dot(number).gotoAndPlay(1);
        else
            dot(number).gotoAndStop(1);
    }
}

void NumberedDots::soundFirstTouch()
{
    // The flag is set on the first call, so later presses stay silent and only joins speak.
    if (!std::exchange(m_wasTouched, true))
        sayWord();
}

void NumberedDots::sayWord()
{
    if (m_rules.speaks)
        playSound(m_word);
}

void NumberedDots::revealPicture(Callback onFadedIn)
{
    for (int number = 1; number <= dotCount(); ++number)
        dot(number).hide();
    picture().gotoAndPlay(1);
    fadeInPicture(scope(), picture(), std::move(onFadedIn));
    feedback().final();
}

}
