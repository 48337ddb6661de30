/*
 * Supplies the jigsaw's own steps to DragToTarget: what is set up, what a placed piece does and
 * how the game closes. The slot's frame carries the picture of a placed piece, so the slots are
 * rewound at the start and the piece itself can be hidden.
 */
#include "Activities_files/drag/Puzzle_Act.h"

namespace plinkwood {

Puzzle_Act::Puzzle_Act(Stage& stage, std::string voiceCode)
    : DragToTarget(stage, std::move(voiceCode), {.targetEnding = "target", .handGoes = HandGoes::AtPress})
{
}

void Puzzle_Act::start()
{
    armPieces();
    rewind(targets());
    parkChild(scene(), "real");
}

void Puzzle_Act::place(Clip& piece, Clip& target)
{
    target.nextFrame();
    star().burstOn(target);
    piece.hide();
}

void Puzzle_Act::end()
{
    hidePiecesAndTargets();
    playFinale();
    finishSlowly();
}

}
