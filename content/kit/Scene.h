#pragma once

#include "kit/Clip.h"
#include "kit/Layout.h"

namespace content {

// A clip that fills the stage, with its origin in the middle. The app scales it by its bounds, so its lowest child is
// a transparent frame, 720 high, out of which nothing may stick on the first frame.
class Scene : public Clip {
public:
    explicit Scene(double width = widestStage);

    // Where the tutorial hand taps.
    void hand(Point at);
    // The way along which it drags.
    void hand(Point from, Point to);
};

// Pieces and effects that many games share. Each has the origin of the art that it is given.

// The art on an invisible pad that covers its bounds and is at least `leastSize` each way: easy to hit, however thin.
Art padded(const Art&, double leastSize = fingerSize);
// How a piece looks in the hand: grown, with a white rim.
Clip held(const Art&, double growth = 1.12);
// Bobs gently for ever. Give neighbours different `variant`s and they move out of step.
Clip idling(Symbol, int variant = 0);
// Hops for joy for ever, after `delay` frames.
Clip cheering(Symbol, int delay = 0);
// Stars that twinkle for ever around a box of that size. Add it `untouchable`.
Clip twinkling(Size around, int count = 5);
// Bits that fly out to `radius` and fade. It plays once, from a speck, and is empty on its last frame.
Clip burst(double radius, const std::vector<Art>& bits, int count = 10, int frames = 14);
// The same with stars in all colours; the radius of the largest is `starSize` times that of the burst.
Clip starBurst(double radius, int frames = 14, double starSize = 0.22);
// A star size for a burst over what the child made: sparks, small enough to fly over it without hiding it.
inline constexpr double sparkSize = 0.11;

}
