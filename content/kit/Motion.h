#pragma once

#include "kit/Geometry.h"

#include <vector>

namespace content {

// Games and most screens run at this rate. Frames count from 1.
inline constexpr int framesPerSecond = 24;

// Hold jumps at the end; Back overshoots a little.
enum class Ease { Hold, Linear, In, Out, InOut, Back, Bounce, Elastic };

// Scaled, then turned clockwise (degrees), both about the origin, then moved to `at`.
struct Pose {
    Point at;
    double scale = 1;
    // On top of `scale`, for squashing and flipping.
    double scaleX = 1;
    double scaleY = 1;
    double turn = 0;
    double alpha = 1;

    Transform transform() const;
    // Moves and turns add up; scales and alphas multiply.
    Pose with(const Pose& change) const;
};

// `ease` is the way on to the next key.
struct Key {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::Hold;
};

// The first and the last key hold outwards.
Pose poseAt(const std::vector<Key>& keys, int frame);

// Changes of pose over time, relative to where a child rests: `{}` is the resting pose.
//
//     Motion hop = Motion().to(6, {.at = {0, -40}}, Ease::Out).to(6, {}, Ease::In).wait(12);
//
// Moving is cheap to draw; scaling and turning are not. Keep those brief, or for small things.
class Motion {
public:
    explicit Motion(Pose start = {});

    // Reaches `pose` that many frames later.
    Motion& to(int frames, Pose pose, Ease = Ease::InOut);
    Motion& wait(int frames);
    // Goes on with `next`, jumping to its first pose if need be.
    Motion& then(const Motion& next);

    [[nodiscard]] Motion delayed(int frames) const;
    [[nodiscard]] Motion repeated(int times) const;
    // Sped up or slowed down so that its last key is on that frame.
    [[nodiscard]] Motion lasting(int frames) const;

    // The frame of the last key.
    int frames() const { return m_keys.back().frame; }
    const std::vector<Key>& keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

// Ready-made motions. A `frames` parameter is the length from the first pose to the last.
namespace motion {

// These end in the resting pose.
Motion popIn(int frames = 10);
Motion fadeIn(int frames = 8);
Motion slideIn(Point from, int frames = 12);
Motion dropIn(double height = 200, int frames = 14);

// These start from the resting pose and end elsewhere.
Motion popOut(int frames = 8);
Motion fadeOut(int frames = 8);
Motion slideBy(Point offset, int frames = 12, Ease = Ease::InOut);
// Along a thrown ball's curve that rises `height` above the straight way.
Motion leapBy(Point offset, double height, int frames = 14);
// At an even speed through the points, which are offsets from where the child rests: leave it at the origin.
Motion travel(const std::vector<Point>& points, int frames);
Motion spin(int frames = 24, double degrees = 360);

// These start and end in the resting pose, so they loop.
Motion bounce(double height = 40, int frames = 12);
Motion bob(double height = 8, int frames = 48);
Motion drift(Point reach, int frames = 96);
Motion shake(double reach = 12, int frames = 12);
Motion wiggle(double degrees = 8, int frames = 16);
Motion sway(double degrees = 4, int frames = 48);
Motion pulse(double scale = 1.12, int frames = 16);
Motion squash(double amount = 0.15, int frames = 10);
Motion blink(double lowestAlpha = 0.3, int frames = 24);
// Two happy hops, leaning one way and then the other; 24 frames.
Motion cheer(double height = 44);

}

}
