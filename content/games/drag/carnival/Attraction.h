#pragma once

#include "games/drag/carnival/Riders.h"

namespace content::fair {

// A ride or a stall that is filled from a side panel.
struct Attraction {
    // The middle of the room that the panel leaves.
    static constexpr double middle = -88;

    struct Spot {
        // As large as it is in the hand.
        Art piece;
        // Empty on frame 1, filled on frame 2.
        Clip target;
        Point place;
    };

    Clip back;
    std::vector<Spot> spots;
    // Takes the place of the spots once all are filled.
    Clip finale;
    Clip front;
    Color color;

    Scene scene(Random&) const;
};

}
