#pragma once

#include "games/trace/mazes/MazePlan.h"
#include "kit/Clip.h"

namespace content {

// The clip `runChar` of a maze. The animal, which must face right, waits at the start of the route on frame 1, then
// hops along it and rejoices at its end.
class MazeRunner {
public:
    MazeRunner(Art animal, Corridor route);

    // It lies at the goal, and is eaten.
    void addFood(const Art&);
    // It lies at the goal, and is held up high. Its look on frame 2 is for waiting, and on frame 1 for the run.
    void addPrize(std::string name, const Art&);
    // The animal takes it along, as `obj`.
    void addBalloon(Color);

    const Clip& clip() const { return m_clip; }

private:
    enum class Turning { WithTheRoute, Never };

    Motion hops(Turning) const;

    Corridor m_route;
    // The frame on which the animal reaches the goal.
    int m_arrival;
    Clip m_clip;
};

}
