/*
 * Runs two variants on the base's drag cycle, told apart by the movie's name: pieces either settle
 * on their targets or vanish into them.
 */
#include "Activities_files/drag/DragDrop_PetCare.h"

namespace plinkwood {

DragDrop_PetCare::DragDrop_PetCare(Stage& stage, std::string voiceCode)
    : DragToTarget(stage, std::move(voiceCode), {.handGoes = HandGoes::AtPress})
{
}

bool DragDrop_PetCare::isShadowGame() const
{
    return movieName() == "Petcare_game18_Shadow matching";
}

void DragDrop_PetCare::start()
{
    parkChild(scene(), "real");
    armPieces();
    rewind(targets());
    for (Clip* piece : pieces())
        piece->show();
    for (Clip* target : targets())
        target->show();
    hand().show();
}

void DragDrop_PetCare::onLifted()
{
    // The held piece goes back to its own depth in the stack and is dragged there.
    if (isShadowGame())
        drag().restoreStacking();
}

void DragDrop_PetCare::place(Clip& piece, Clip& target)
{
    target.gotoAndStop(2);
    if (isShadowGame())
        piece.hide();
    else
        piece.setPosition(target.position());
}

void DragDrop_PetCare::end()
{
    // `praiseAfter` is set only for the shadow game; otherwise playBarkAndPraise() sees to the
    // praise.
    Ending ending{.reportAfter = 2400ms};
    if (isShadowGame())
        ending.praiseAfter = 400ms;
    else
        playBarkAndPraise();

    hidePiecesAndTargets();
    playFinale();
    // From its last frame `real` steps back by one: with 40 frames it goes to 39.
    if (Clip* real = scene().find("real"))
        scope().onceAtLastFrame(*real, [real] { real->previousFrame(); });
    finish(ending);
}

}
