#pragma once

#include "kit/Geometry.h"
#include "kit/Random.h"

namespace content {

// The side of the square within which a finger finds a piece of the way. The game lets a trace pass between any two
// pieces whose squares meet, so corridors lie further apart than this, and a trace cannot jump a wall.
inline constexpr double pieceReach = 134;

struct MazeSize {
    int columns;
    int rows;
    // The cells on the way to the goal, both ends included.
    int routeCells;
    int deadEnds;
};

// The middles of neighbouring cells.
using Corridor = std::vector<Point>;

struct MazePlan {
    std::vector<Point> cells;
    Size pitch;
    // From the left edge to the right one.
    Corridor route;
    // Each begins on a cell of the route. The longest comes first.
    std::vector<Corridor> deadEnds;

    bool isDug(Point cell) const;
};

// Its route differs from those of the others. Throws when the corridors do not fit.
MazePlan planMaze(MazeSize, Random&, const std::vector<MazePlan>& others = {});

}
