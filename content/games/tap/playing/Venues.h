#pragma once

#include "kit/Art.h"

namespace content {

enum class Venue { Podiums, Bandstand, Nursery, Stable, Tent, Road };

// In the scene's units.
struct Seating {
    Art scenery;
    // The middles of the performers' feet, the furthest first.
    std::vector<Point> places;
    // How wide a performer may be.
    double side = 0;
};

// For two to five performers.
Seating seatingOf(Venue, int count);

}
