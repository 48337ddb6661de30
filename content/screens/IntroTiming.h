#pragma once

// What the intro's film and its narrations keep to. The film runs at 24 frames a second.

namespace content::intro {

inline constexpr int shotCount = 5;
inline constexpr int framesPerShot = 66;
// The last shot is held a little longer.
inline constexpr int frames = shotCount * framesPerShot + 18;
inline constexpr double secondsPerShot = framesPerShot / 24.0;

}
