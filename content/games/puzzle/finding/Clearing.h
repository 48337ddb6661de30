#pragma once

#include "games/puzzle/finding/Requests.h"
#include "kit/Backdrops.h"
#include "kit/Random.h"

// A child stands at the left and asks; the things to choose from fill the ground, and the sky shows the finds.

namespace content::finding {

// Dressed for the place.
Asker guideIn(Backdrop, int variant);

// A thing in its place. The art is centred on the origin.
struct Standing {
    Art art;
    // Empty where things float.
    Art shadow;
    Point at;
};

struct Crowd {
    // In the order of the pictures.
    std::vector<Standing> things;
    // The width into which each is fitted. A slim one may be a little higher than that.
    double side = 0;
};

// Two to nine things, in places that say nothing of their order.
Crowd crowdOf(const std::vector<Art>& pictures, Backdrop, Random&);

// Where the finds are shown.
std::vector<Point> tallyPlaces(int count, double step);

}
