/*
 * Holds the game back until `popup` has played: the set-up takes pieces and targets out of view,
 * and the intro's end brings them back and makes the pieces draggable.
 */
#include "Activities_files/drag/DragDrop_Act1.h"

namespace plinkwood {

DragDrop_Act1::DragDrop_Act1(Stage& stage, std::string voiceCode)
    : DragToTarget(stage, std::move(voiceCode), {})
{
}

void DragDrop_Act1::start()
{
    parkChild(scene(), "real");
    for (Clip* piece : pieces())
        park(*piece);
    for (Clip* target : targets())
        target->hide();
    Clip& intro = scene().require("popup");
    reveal(intro);
    playToEnd(scope(), intro, [this] { beginPlay(); });
}

bool DragDrop_Act1::isPiece(const std::string& name) const
{
    // The intro is never a piece, so the loops over the pieces neither park it nor show it again.
    return name != "popup" && DragToTarget::isPiece(name);
}

void DragDrop_Act1::beginPlay()
{
    parkChild(scene(), "popup");
    // Arming waits until now, so nothing can be dragged during the intro.
    armPieces();
    for (Clip* piece : pieces())
        piece->show();
    for (Clip* target : targets())
        target->show();
}

void DragDrop_Act1::place(Clip& piece, Clip& target)
{
    replaceTarget(piece, target);
}

void DragDrop_Act1::end()
{
    hidePiecesAndTargets();
    playFinale();
    finishSlowly();
}

}
