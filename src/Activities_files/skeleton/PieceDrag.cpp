/*
 * Lets pieces be picked up by a press, follow the finger and be put back. `arm` listens for the
 * press, `lift` records where the piece came from before it changes anything, and the rules'
 * functions are called on press, move and release. `sendHome` relies on what the last `lift`
 * recorded.
 */
#include "Activities_files/skeleton/PieceDrag.h"

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

void PieceDrag::arm(Clip& piece)
{
    // Arming a piece twice thus leaves it with one listener.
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
    // A second press during a drag is ignored, and a piece without a parent has no stacking index
    // to record.
    if (held() || !piece.parent())
        return;
    m_piece = &piece;
    m_home = piece.position();
    m_homeIndex = piece.parent()->indexOf(piece);
    m_restingFrame = piece.currentFrame();

    if (m_rules.look == Look::HeldOnFrame2)
        piece.gotoAndStop(2);
    if (m_rules.stacking == Stacking::Raised)
        piece.raise();
    m_activity.feedback().takeLabelSound(piece, m_rules.labelSound);

    // The drag belongs to the input scope, which `finish` clears.
    m_drag = m_activity.input().drag(piece, m_rules.drag);
    m_stroke.begin([this](TouchEvent&) { notify(m_rules.onMove); },
        [this](TouchEvent&) {
            // The drag ends before the rule runs, so the rule can move the piece freely. `m_piece`
            // stays set, as `notify` and `sendHome` still need it.
            letGo();
            notify(m_rules.onRelease);
        });
    notify(m_rules.onPress);
}

void PieceDrag::notify(const PieceFunction& rule)
{
    if (rule)
        rule(*m_piece);
}

void PieceDrag::letGo()
{
    m_drag.cancel();
    m_stroke.end();
}

void PieceDrag::restorePosition()
{
    m_piece->setPosition(m_home);
}

void PieceDrag::restoreStacking()
{
    // The piece may have been taken off its parent since it was lifted.
    if (Container* parent = m_piece->parent())
        parent->insert(*m_piece, m_homeIndex);
}

void PieceDrag::sendHome()
{
    restorePosition();
    restoreStacking();
    // Only this look changed the frame in `lift`, so only here is it put back.
    if (m_rules.look == Look::HeldOnFrame2)
        m_piece->gotoAndStop(m_restingFrame);
}

}
