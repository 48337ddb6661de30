#pragma once

#include "games/tap/popping/Toys.h"
#include "kit/Clip.h"

#include <functional>

// How a pop-it board and its bubbles look. All are centred on the origin.

namespace content::popping {

inline constexpr double bubbleRadius = 40;

// One row of bubbles.
struct Stripe {
    Color color;
    std::vector<Point> bubbles;
};

struct Board {
    Toy toy;
    std::vector<Stripe> stripes;

    Art plate() const;
    // Pale inside its edge, for balloons to stand out on.
    Art palePlate() const;
    // A look for every bubble, in its place and colour.
    Art bubbles(const std::function<Art(Color)>& lookOf) const;
};

Art raisedBubble(Color);
// Sunk, with a star in it.
Art starryBubble(Color);
Art pinnedBalloon(Color);

// These are whole on their first frame, and popped on the rest.
Clip siliconeBubble(Color);
// It leaves a star behind.
Clip burstingBalloon(Color);

}
