/*
 * Arms the pieces under a red light, lets each replace its target, and turns the light green for
 * the finale.
 */
#include "Activities_files/drag/DragDrop_Act.h"

namespace plinkwood {

DragDrop_Act::DragDrop_Act(Stage& stage, std::string voiceCode)
    : DragToTarget(stage, std::move(voiceCode), {})
{
}

void DragDrop_Act::start()
{
    armPieces();
    parkChild(scene(), "real");
    switchLightTo(scene(), Light::Red);
}

void DragDrop_Act::place(Clip& piece, Clip& target)
{
    replaceTarget(piece, target);
}

void DragDrop_Act::end()
{
    switchLightTo(scene(), Light::Green);
    // The pieces and targets go first, so the finale plays without them.
    hidePiecesAndTargets();
    playFinale();
    finish({.praiseAfter = 400ms, .reportAfter = 2400ms});
}

}
