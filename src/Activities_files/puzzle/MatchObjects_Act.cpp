/*
 * Matches pieces by the part of the name before the underscore. The first tap selects, a second on
 * another piece compares the two, and another tap on the selected piece does nothing. Derived
 * classes can change the raise, the star and the ending.
 */
#include "Activities_files/puzzle/MatchObjects_Act.h"

#include <utility>

namespace plinkwood {

namespace {

std::string pairNameOf(const Clip& piece)
{
    return piece.name().substr(0, piece.name().find('_'));
}

std::string partnerNameOf(const Clip& piece)
{
    // "obj2_1" gives "obj2_2"; any suffix other than "1" gives "_1".
    return pairNameOf(piece) + (textAfter(piece.name(), "_") == "1" ? "_2" : "_1");
}

}

void MatchObjects_Act::start()
{
    for (Clip* child : upperClipsContaining(scene(), "_")) {
        child->gotoAndStop(1);
        if (contains(child->name(), "obj"))
            input().on(*child, Touch::Tap, [this, child] { onClick(*child); });
    }
}

void MatchObjects_Act::onClick(Clip& piece)
{
    if (!m_selected)
        select(piece);
    else if (m_selected != &piece)
        checkFound(*std::exchange(m_selected, nullptr), piece);
}

void MatchObjects_Act::select(Clip& piece)
{
    m_selected = &piece;
    piece.gotoAndStop(2);
    feedback().right();
    if (Clip* partner = scene().find(partnerNameOf(piece)))
        hand().pointAt(partner->stagePosition());
    bringForward(piece);
}

void MatchObjects_Act::checkFound(Clip& first, Clip& second)
{
    // onClick has already cleared the selection, so after a wrong pair the next tap selects
    // afresh.
    first.gotoAndStop(1);
    if (pairNameOf(first) != pairNameOf(second)) {
        feedback().wrong();
        return;
    }
    hand().hide();
    feedback().final();
    burstStar(second);
    first.hide();
    second.hide();
    if (++m_pairsFound == num())
        end();
}

void MatchObjects_Act::end()
{
    finish({.praiseAfter = 0ms, .reportAfter = 1500ms, .otherSounds = Ending::OtherSounds::StopForPraise});
}

}
