#pragma once

#include "kit/Backdrops.h"

#include <string>

namespace content {

/// Where something lives or is kept. It stands on the origin, and is at most 300 wide and high.
struct Dwelling {
    Art back;
    Art front;
    /// Whoever comes home stands in this box, between `back` and `front`.
    Rect seat;
    /// Any one of these is at home here, and in no other dwelling of the same neighbourhood.
    std::vector<std::string> residents;
};

/// Dwellings that look right side by side.
struct Neighbourhood {
    Backdrop backdrop;
    /// These stand on the ground or the floor.
    std::vector<Dwelling> dwellings;
    /// In a room: those that belong on a shelf.
    std::vector<Dwelling> onShelves;
};

std::vector<Neighbourhood> const& neighbourhoods();

}
