/*
 * Supplies a burst of coloured bits and a sampled leap for the tap games.
 */
#include "games/tap/Flight.h"

#include "kit/Props.h"
#include "kit/Scene.h"

#include <cmath>

namespace content {

Clip confetti(double radius)
{
    std::vector<Art> bits;
    for (const auto color : palette::rainbow) {
        bits.push_back(plumpStar(22, color));
        // The star has already been added, so the size is odd here and the strips are turned by
        // 37, 111, 185 degrees and so on.
        bits.push_back(fill(roundedRect(Size{30, 15}, 5).turned(37.0 * bits.size()), color.lighter(0.2)));
    }
    return burst(radius, bits, 22, 26);
}

Motion tumble(Pose pose, double height, int frames)
{
    Motion flight;
    // Starts at 1 so that the last key has time 1 and lands exactly on `pose`. With no frames the
    // motion stays empty.
    for (int frame = 1; frame <= frames; ++frame) {
        const double time = 1.0 * frame / frames;
        // The parabola adds `height` at half time and nothing at the end. Alpha waits for the
        // fourth power: halfway, only a sixteenth of the fade is done.
        flight.to(1,
            {.at = pose.at * time - Point{0, 4 * height * time * (1 - time)},
                .scale = std::lerp(1, pose.scale, time),
                .turn = pose.turn * time,
                .alpha = std::lerp(1, pose.alpha, std::pow(time, 4))},
            Ease::Linear);
    }
    return flight;
}

}
