#pragma once

#include "kit/Art.h"

// Wide, lopsided things in which pets go for a ride, so that every part of a picture of one belongs in one place only.

namespace content::boards {

// It faces left, stands on the origin, and is about 640 wide.
struct Ride {
    Art back;
    Art front;
    // Where each rider's belly goes out of sight behind the front.
    std::vector<Point> seats;
    double riderScale = 0.6;

    // Another variant has other riders, and the odd ones go the other way.
    Art withRiders(int variant) const;
};

namespace rides {

Ride car(Color);
Ride bus(Color);
Ride train(Color);
Ride tractor(Color);
Ride fireEngine(Color);
Ride iceCreamVan(Color);
Ride sleigh(Color);
Ride seesaw(Color);
Ride bathtub(Color);
Ride steamer(Color);
Ride submarine(Color);
Ride plane(Color);
Ride helicopter(Color);
Ride rocket(Color);

}

}
