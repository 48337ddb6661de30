#pragma once

#include "kit/Clip.h"

// Who and what answers a tap in the scenes behind the piano. Each rests on frame 1 and plays from frame 2. Unless it
// floats, its origin is on the ground.

namespace content::piano {

// Shows `active` going through the motion, among sparkles.
Clip reacting(Symbol resting, const Art& active, const Motion&);
// Bursts into a shower and gathers again.
Clip burstingCloud(double width);
// The cloud as a child of that name, drifting.
Clip driftingCloud(const std::string& burstName, double width, int frames);
Clip bubble(const Art& passenger);
Clip dancingStar();
Clip airBalloon();
Clip bus();
// Its origin is where it sits, `wallHeight` above the ground.
Clip eggOnTheWall(double wallHeight);
Clip hungryFarmer();
Clip milkBottles();
// Dark on frame 1 and lit on frame 2.
Clip winterHouse(Color);

}
