#pragma once

#include "kit/Art.h"

#include <vector>

namespace content {

// A part of a picture, still lying where it did in the whole.
struct CutPiece {
    Art art;
    // The cut, for an edge line or an empty slot.
    Path outline;
    // The piece's place in the grid, without any knobs.
    Rect cell;
    // How much of the outline the picture covers, from 0 to 1: near 0 the piece is blank.
    double filled = 0;

    // The art with the middle of its cell on the origin; shown at `cell.centre()` it is back in its place.
    Art aroundOrigin() const { return art.moved(-cell.centre()); }
};

// Pieces come row by row, from the top left.

// Strips are a grid of one row or one column.
std::vector<CutPiece> cutGrid(const Art&, const Rect& frame, int columns, int rows, double cornerRadius = 0);
// Interlocking pieces. `seed` decides which way each knob points; `cornerRadius` rounds the frame's four corners.
// A knob stands out by `knobShare` of a cell's shorter side.
std::vector<CutPiece> cutJigsaw(const Art&, const Rect& frame, int columns, int rows, unsigned seed = 0,
    double cornerRadius = 0, double knobShare = 0.22);

enum class Halves { LeftAndRight, TopAndBottom };
enum class CutEdge { Straight, Zigzag };
// Two pieces, cut through the middle of the picture's bounds.
std::vector<CutPiece> cutHalves(const Art&, Halves = Halves::LeftAndRight, CutEdge = CutEdge::Straight);

}
