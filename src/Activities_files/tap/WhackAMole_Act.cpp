/*
 * One mole at a time is up, and m_currObj points to it. popNext draws it from m_allMoles, and
 * onEnter draws again when it has gone down untapped. A tap on it in onWhack removes it from the
 * list, shows its whack and goes on to the next mole, or to end when none is left.
 */
#include "Activities_files/tap/WhackAMole_Act.h"

#include <algorithm>

namespace plinkwood {

bool WhackAMole_Act::isCowCleaning() const
{
    return movieName() == "Cleaning_game31_cow";
}

void WhackAMole_Act::start()
{
    // The moles and whacks are looked up below, so the scene has to be on their frame first.
    if (isCowCleaning())
        scene().gotoAndStop(1);
    // A game needs at least one mole, whatever the catalogue says.
    for (int number = 1; number <= std::max(num(), 1); ++number) {
        Clip& mole = scene().require(numbered("mole", number));
        Clip& whack = scene().require(numbered("whack", number));
        mole.gotoAndStop(1);
        park(whack);
        input().on(mole, Touch::Tap, [this, &mole, &whack] { onWhack(mole, whack); });
        m_allMoles.push_back(&mole);
        m_whacks.push_back(&whack);
    }
    m_watch = scope().everyFrame([this] { onEnter(); });
    popNext();
}

void WhackAMole_Act::popNext()
{
    // The mole that has just gone down is still in the list and may be drawn again at once. The
    // list must not be empty here.
    random().shuffle(m_allMoles);
    m_currObj = m_allMoles.front();
    hand().pointAt(m_currObj->stagePosition());
    m_currObj->gotoAndPlay(1);
}

void WhackAMole_Act::onEnter()
{
    if (m_currObj && m_currObj->isOnLastFrame()) {
        m_currObj->gotoAndStop(1);
        popNext();
    }
    for (Clip* whack : m_whacks) {
        if (whack->label() == "stop")
            whack->stop();
    }
}

void WhackAMole_Act::onWhack(Clip& mole, Clip& whack)
{
    hand().hide();
    if (&mole != m_currObj)
        return;
    feedback().right();
    mole.hide();
    reveal(whack);
    std::erase(m_allMoles, &mole);
    // Cleared before end, so that onEnter cannot call popNext on an empty list.
    m_currObj = nullptr;
    if (m_allMoles.empty())
        end();
    else
        popNext();
}

void WhackAMole_Act::end()
{
    if (isCowCleaning()) {
        // The watch reads the whacks, so it stops before the scene moves on to another frame.
        m_watch.cancel();
        scene().gotoAndStop(2);
        playToEnd(scope(), scene().require("finalMC"));
    }
    finish({.praiseAfter = 400ms, .reportAfter = 2400ms});
}

}
