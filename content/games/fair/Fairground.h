#pragma once

#include "kit/Clip.h"

#include <functional>

// The furniture and the festivities of the fair.

namespace content::fair {

// A striped roof with a scalloped edge below the box. `taper` is the width of its top, as a share of its bottom's.
Art awning(const Rect&, Color, double taper);
Art candyPole(double x, double top, double bottom, Color);
Art pennant(Point foot, Color);
// Tied to the ground at `foot`.
Art balloonBunch(Point foot);
// Bulbs that light up by turns, for ever.
Clip fairyLights(const std::vector<Point>& places);

// A stall, whose frame stands round the opening and on the ground.
struct Booth {
    Rect opening;
    Color color;

    Art wall() const;
    // Across the opening, with its top at `y`.
    Art shelf(double y) const;
    // The posts, the counter and the lit roof.
    Clip frame() const;
    // The booth in small with these on show, for a tile.
    Art tile(const std::vector<Art>& wares) const;
};

// Fireworks and rising balloons, for ever.
Clip festivities();

// A loop of that many frames. `poseAt` is asked with the share of the loop that has passed.
Motion lap(int frames, const std::function<Pose(double)>& poseAt);

}
