/*
 * Lays out the pieces and hides the slots, swaps a piece for its slot on a right drop, and ends
 * with the finale. The base class calls `place` and `end`.
 */
#include "Activities_files/drag/Ascending_Descending_Act.h"

namespace plinkwood {

Ascending_Descending_Act::Ascending_Descending_Act(Stage& stage, std::string voiceCode)
    : DragToTarget(stage, std::move(voiceCode),
        {.targetEnding = "target", .handGoes = HandGoes::AtPress, .look = PieceDrag::Look::Unchanged})
{
}

void Ascending_Descending_Act::start()
{
    armPieces();
    for (Clip* piece : pieces())
        playOnce(*piece);
    for (Clip* slot : targets())
        park(*slot);
    parkChild(scene(), "real");
}

bool Ascending_Descending_Act::isPiece(const std::string& name) const
{
    // "o1target" begins with 'o' just as "o1" does, so the second test is what keeps slots from
    // being dragged.
    return name.starts_with('o') && !contains(name, "target");
}

void Ascending_Descending_Act::place(Clip& piece, Clip& target)
{
    piece.hide();
    target.show();
    playOnce(target);
    star().burstOn(target);
}

void Ascending_Descending_Act::end()
{
    playFinale();
    finishSlowly();
}

}
