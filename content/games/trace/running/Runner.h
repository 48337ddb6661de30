#pragma once

#include "kit/Clip.h"

namespace content {

// Somebody who runs to the right and looks at the child. The origin is on the ground between the feet.
struct Runner {
    // What the app measures and tests for contacts, whatever the pose.
    static constexpr Rect box{-95, -324, 190, 324};

    // Centred on the origin.
    Art head;
    Art happyHead;
    // With its root on the origin.
    Art tail;
    Color limbs;
    Color shirt;

    // In full stride.
    Art portrait() const;
    // These three go on for ever.
    Clip running() const;
    Clip dashing() const;
    Clip rejoicing() const;
    // Leaves the ground at once, and is back on it on its last frame.
    Clip jumping(double height, int frames) const;
};

// A species of "Pets.h", or a child: "astronaut", "builder", "clown", "explorer", "firefighter", "footballer",
// "pirate", "princess" or "wizard".
Runner runner(const std::string& name, Color shirt);

}
