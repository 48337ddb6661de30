/*
 * Pairs the differing pieces of two pictures and takes taps on them. start builds m_unfound;
 * onDiffClicked looks the tapped piece up there, marks the difference, removes the entry and moves
 * the bar. A timer that each find restarts sets the hint button moving after a pause, and a tap on
 * the button puts the ring on the first entry left.
 */
#include "Activities_files/puzzle/FindTheDifference.h"

#include "core/Utilities.h"

#include <algorithm>

namespace plinkwood {

namespace {

constexpr Millis hintDelay = 5s;

// Fractions of the stage's height.
constexpr double hintButtonHeight = 0.1;
constexpr double hintRingHeight = 0.15;

}

void FindTheDifference::start()
{
    m_pictures = &root().require("mainMc");
    Utilities::fillStage(*m_pictures);
    hand().hide();
    m_bar = &m_pictures->require("cmpBar");
    m_bar->gotoAndStop(1);

    setHintButton();
    setAllDifferences();
    // Pieces such as "obj_1_diff" escape this, as no underscore follows their "diff".
    for (Clip* indicator : m_pictures->clipsContaining("diff_"))
        indicator->hide();
    for (Clip* star : m_pictures->clipsContaining("star"))
        park(*star);
    // Comes after setHintButton, which sets the button that the timer uses.
    restartHintTimer();
}

void FindTheDifference::setHintButton()
{
    m_hintButton = &root().require("hintButton");
    m_hintButton->gotoAndStop(1);
    scalingheight(*m_hintButton, hintButtonHeight);
    m_hintButton->setPosition({width(), 0});
    input().on(*m_hintButton, Touch::Tap, [this] { onHintClicked(); });

    m_hintRing = &m_pictures->require("hintRing");
    scalingheight(*m_hintRing, hintRingHeight);
    m_hintRing->hide();
}

void FindTheDifference::setAllDifferences()
{
    for (Clip* piece : m_pictures->clipsContaining("obj_")) {
        bool isChanged = contains(piece->name(), "_diff");
        piece->gotoAndStop(isChanged ? 2 : 1);
        input().on(*piece, Touch::Tap, [this, piece] { onDiffClicked(*piece); });
        if (isChanged) {
            // "obj_3_diff" gives "3", whose plain partner is "obj_3".
            std::string number(secondField(piece->name()));
            m_unfound.push_back({number, &m_pictures->require("obj_" + number), piece});
        }
    }
}

void FindTheDifference::restartHintTimer()
{
    calmHintButton();
    m_hintTimer = input().after(hintDelay, [this] { m_hintButton->gotoAndPlay(1); });
}

void FindTheDifference::calmHintButton()
{
    m_hintButton->gotoAndStop(1);
    m_hintTimer.cancel();
}

void FindTheDifference::onDiffClicked(const Clip& piece)
{
    auto found = std::ranges::find_if(
        m_unfound, [&](const Difference& each) { return each.plain == &piece || each.changed == &piece; });
    // Pieces that do not differ, and those already found, end here without a sound.
    if (found == m_unfound.end())
        return;

    restartHintTimer();
    m_hintRing->hide();
    feedback().right();
    for (Clip* indicator : m_pictures->clipsContaining("diff_" + found->number))
        indicator->show();
    const Clip* partner = found->plain == &piece ? found->changed : found->plain;
    playStarAnim(piece.position(), partner->position());
    // Invalidates found, so its number and clips are read before.
    m_unfound.erase(found);

    m_bar->nextFrame();
    // The bar starts on frame 1, so one with six frames ends the game at the fifth find.
    if (m_bar->isOnLastFrame())
        finish({.praiseAfter = 450ms, .reportAfter = 2800ms});
}

void FindTheDifference::playStarAnim(Point tapped, Point partner)
{
    auto stars = m_pictures->clipsContaining("star");
    for (Clip* star : stars) {
        star->setPosition(star == stars.front() ? tapped : partner);
        reveal(*star);
        scope().onceAtLastFrame(*star, [star] { park(*star); });
    }
}

void FindTheDifference::onHintClicked()
{
    // The timer stays off until the next find restarts it.
    calmHintButton();
    // The catalogue gives this game its hint sound in place of a wrong sound.
    feedback().wrong();
    if (m_unfound.empty())
        return;
    m_hintRing->setPosition(m_unfound.front().changed->position());
    m_hintRing->show();
}

}
