#include "Activities_files/skeleton/PieceDrag.h"

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

void PieceDrag::arm(Clip& piece)
{
    disarm(piece);
    m_armed[&piece] = m_activity.input().on(piece, Touch::Press, [this, &piece] { lift(piece); });
}

void PieceDrag::disarm(Clip& piece)
{
    if (auto entry = m_armed.extract(&piece))
        entry.mapped().cancel();
}

void PieceDrag::disarmAll()
{
    for (auto& [piece, listener] : m_armed)
        listener.cancel();
    m_armed.clear();
}

void PieceDrag::lift(Clip& piece)
{
    if (held() || !piece.parent())
        return;
    m_piece = &piece;
    m_home = piece.position();
    m_homeIndex = piece.parent()->indexOf(piece);

    if (m_rules.look == Look::HeldOnFrame2)
        piece.gotoAndStop(2);
    if (m_rules.stacking == Stacking::Raised)
        piece.raise();
    m_activity.feedback().takeLabelSound(piece, m_rules.labelSound);

    Scope& input = m_activity.input();
    m_drag = input.drag(piece, m_rules.drag);
    if (m_rules.onMove)
        m_moveListener = input.on(m_activity.stage(), Touch::Move, [this] { m_rules.onMove(*m_piece); });
    m_releaseListener = input.on(m_activity.stage(), Touch::Release, [this] {
        letGo();
        if (m_rules.onRelease)
            m_rules.onRelease(*m_piece);
    });
    if (m_rules.onPress)
        m_rules.onPress(piece);
}

void PieceDrag::letGo()
{
    m_drag.cancel();
    m_moveListener.cancel();
    m_releaseListener.cancel();
}

void PieceDrag::restorePosition()
{
    m_piece->setPosition(m_home);
}

void PieceDrag::restoreStacking()
{
    if (Container* parent = m_piece->parent())
        parent->insert(*m_piece, m_homeIndex);
}

void PieceDrag::sendHome()
{
    restorePosition();
    restoreStacking();
    if (m_rules.look == Look::HeldOnFrame2)
        m_piece->gotoAndStop(1);
}

}
