#pragma once

// When things happen in a promo film. Its picture and its soundtrack both go by these.

namespace content::promo {

constexpr int hops = 3;
constexpr int framesPerHop = 12;
constexpr int firstThrow = 44;
constexpr int framesPerThrow = 12;
constexpr int titleFrame = 96;
constexpr int lastFrame = 150;

constexpr double secondsAt(int frame)
{
    return frame / 24.0;
}

}
