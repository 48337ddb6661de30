#pragma once

#include "playtest/Player.h"

namespace plinkwood {

// None while no tutorial lies over the game.
Clip* matrixTutorialButton(Player&);
// Does nothing when there is no tutorial.
void closeMatrixTutorial(Player&);
// The cell in the row of the piece's object, that many columns on from the column of its colour.
Clip& matrixCellFor(Player&, const Clip& piece, int columnsOn = 0);

}
