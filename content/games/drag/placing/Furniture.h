#pragma once

#include "kit/Art.h"

namespace content::furniture {

// Something for a pet to sit in, in the pet's units. It stands on the origin and is at most `width` wide.
struct Seat {
    static constexpr double width = 480;

    Art back;
    Art front;
    // How far above the ground the pet sits, between the two.
    double height;
};

Seat armchair(Color);
Seat bed(Color);
Seat bathtub(Color);
Seat boat(Color);
Seat car(Color);
Seat wagon(Color);
Seat sleigh(Color);
Seat teacup(Color);
Seat saucer(Color);
Seat swing(Color);
Seat circusDrum(Color);

}
