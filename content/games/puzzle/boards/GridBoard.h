#pragma once

#include "kit/Clip.h"

#include <array>

// The board of the colour grid, for the game and for its tutorial. Everything lies where a scene shows it.

namespace content::boards::matrix {

inline constexpr int rowCount = 3;
inline constexpr int columnCount = 4;
inline constexpr double thingSide = 98;

using Colors = std::array<Color, columnCount>;

// The colours of a set differ in lightness as well as in hue, and run from light to dark.
Colors colorSet(int number);

Point cellCentre(int row, int column);
Point rowHeadCentre(int row);
Point columnHeadCentre(int column);
// Where a piece waits.
Point homeOf(int piece);

// With the tray for the pieces, and without the heads.
Art emptyBoard();

// These are centred on the origin.

Art painted(std::string_view thing, Color);
// The thing without its colours.
Art rowHead(std::string_view thing);
// A splash of paint, which also washes the cells below it.
Art columnHead(Color);
// With its fingertip on the origin.
Art guideHand();

}
