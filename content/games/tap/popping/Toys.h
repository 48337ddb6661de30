#pragma once

#include "kit/Art.h"

#include <string>

namespace content::popping {

// The shape of a pop-it board, centred on the origin and at most 600 each way.
struct Toy {
    std::string name;
    Path outline;
    // Leaves, fins and the like, which stick out from under the board.
    Art behind;
    // Eyes and wheels. Bubbles keep clear of these.
    Art above;

    [[nodiscard]] Toy scaled(double factor) const;
};

std::vector<Toy> toys();

// The middles of as many bubbles as fit, row by row, `pitch` apart.
std::vector<std::vector<Point>> bubbleRows(const Toy&, double pitch);

}
