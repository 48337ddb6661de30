/*
 * Shows randomly drawn sets one at a time and waits for a tap on the odd item. A right tap leads
 * through onClick to checkGameOver, which draws the next set or calls end. Subclasses change the
 * opening and the ending through introduce and end.
 */
#include "Activities_files/puzzle/OddOneOut_Act.h"

namespace plinkwood {

void OddOneOut_Act::start()
{
    m_setsLeft = requireClipsContaining(scene(), "set");
    for (Clip* set : m_setsLeft) {
        set->hide();
        Clip& right = set->require("right");
        right.gotoAndStop(1);
        for (Clip* item : set->clips()) {
            if (item == &right)
                input().on(right, Touch::Tap, [this, &right] { onClick(right); });
            else
                input().on(*item, Touch::Tap, [this] { feedback().wrong(); });
        }
    }
    hideChild(scene(), "final");
    drawSet();
}

void OddOneOut_Act::drawSet()
{
    m_set = random().draw(m_setsLeft);
    // Cleared before introduce, so that an override does not see the last set's item as found.
    m_found = nullptr;
    m_set->show();
    introduce(*m_set);
}

void OddOneOut_Act::introduce(Clip& set)
{
    hand().pointAt(set.require("right").stageBounds().centre());
}

void OddOneOut_Act::onClick(Clip& item)
{
    // Only the first tap on the right item in a set counts; later ones find m_found already
    // filled.
    if (std::exchange(m_found, &item))
        return;
    hand().hide();
    star().burstOn(item);
    feedback().right();
    ++m_correct;

    if (item.totalFrames() == 1) {
        checkGameOver();
        return;
    }
    item.gotoAndStop(1);
    playToEnd(scope(), item, [this] { checkGameOver(); });
}

void OddOneOut_Act::checkGameOver()
{
    // If num() is 5 but there are only four sets, the game ends after the fourth.
    if (m_correct == num() || m_setsLeft.empty()) {
        end();
        return;
    }
    m_set->hide();
    drawSet();
}

void OddOneOut_Act::end()
{
    showFinal(2400ms);
}

void OddOneOut_Act::showFinal(Millis reportAfter)
{
    showChild(scene(), "final");
    finish({.praiseAfter = 400ms, .reportAfter = reportAfter});
}

}
