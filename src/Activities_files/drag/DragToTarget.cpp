/*
 * Carries the shared drag cycle and leaves the looks to subclasses. A release goes through onUp():
 * out of turn or off target, the piece is sent home; a right drop is handed to place() and
 * counted, and the n-th also brings end(). Subclasses call armPieces() to make the pieces
 * draggable.
 */
#include "Activities_files/drag/DragToTarget.h"

namespace plinkwood {

DragToTarget::DragToTarget(Stage& stage, std::string voiceCode, Variant variant)
    : ActivityBase(stage, std::move(voiceCode))
    , m_variant(variant)
    , m_drag(*this,
          {
              .look = variant.look,
              .labelSound = LabelSound::WithoutExtension,
              .onPress = [this](Clip&) { onDown(); },
              .onRelease = [this](Clip& piece) { onUp(piece); },
          })
{
}

bool DragToTarget::isPiece(const std::string& name) const
{
    return isPieceName(name);
}

std::vector<Clip*> DragToTarget::pieces() const
{
    auto clips = scene().clips();
    std::erase_if(clips, [this](const Clip* clip) { return !isPiece(clip->name()); });
    return clips;
}

std::vector<Clip*> DragToTarget::targets() const
{
    // A piece's name may hold the ending too, so pieces are taken out of the matches.
    auto clips = scene().clipsContaining(m_variant.targetEnding);
    std::erase_if(clips, [this](const Clip* clip) { return isPiece(clip->name()); });
    return clips;
}

void DragToTarget::armPieces()
{
    for (Clip* piece : pieces()) {
        piece->gotoAndStop(1);
        m_drag.arm(*piece);
    }
}

void DragToTarget::onDown()
{
    if (m_variant.handGoes == HandGoes::AtPress)
        hand().hide();
    onLifted();
}

void DragToTarget::onUp(Clip& piece)
{
    // Out of turn is no mistake: the piece goes home without the wrong sound or onMissed().
    if (!isInTurn(scene(), piece, m_correct)) {
        m_drag.sendHome();
        return;
    }
    Clip* target = targetTaking(piece);
    if (!target) {
        feedback().wrong();
        m_drag.sendHome();
        onMissed(piece);
        return;
    }
    hand().hide();
    feedback().right();
    // place() relies on both steps being done. The count rises after it, so end() finds the last
    // piece already placed.
    m_drag.disarm(piece);
    m_drag.restoreStacking();
    place(piece, *target);
    if (++m_correct == num())
        end();
}

Clip* DragToTarget::targetTaking(const Clip& piece) const
{
    // "o3" looks for "o3Target". If the scene has none, the null target equals no place and the
    // overlap is not tested.
    Clip* target = scene().find(piece.name() + std::string(m_variant.targetEnding));
    auto isTarget = [target](const Clip& place) { return &place == target; };
    return placeJudged(piece, targets(), isTarget, target && piece.overlaps(*target) ? target : nullptr);
}

void DragToTarget::replaceTarget(Clip& piece, Clip& target)
{
    target.hide();
    star().burstOn(target);
    piece.setPosition(target.position());
}

void DragToTarget::hidePiecesAndTargets()
{
    // Goes by number, not by pieces(): with n = 3 it hides "o1" to "o3" and their targets, and
    // leaves pieces of other names.
    for (int number = 1; number <= num(); ++number) {
        hideChild(scene(), numbered("o", number));
        hideChild(scene(), numbered("o", number, m_variant.targetEnding));
    }
}

void DragToTarget::playFinale()
{
    showFinale(scene());
    feedback().final();
}

void DragToTarget::finishSlowly()
{
    finish({.praiseAfter = 2800ms, .reportAfter = 4600ms});
}

}
