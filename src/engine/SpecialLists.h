#pragma once

#include <array>

// The sub-category numbers that the engine treats apart from the rest.
namespace plinkwood::SpecialList {

inline constexpr int dressUp = 10;
inline constexpr int firstSlides = 19;
inline constexpr int colorByNumber = 21;
inline constexpr int paintSplash = 33;
inline constexpr int coloringPages = 58;
inline constexpr int piano = 59;
// Has no games of its own: each start draws one of the medleys.
inline constexpr int surprise = 60;
inline constexpr std::array medleys{61, 62, 63, 64, 65, 66, 67, 68, 69};

}
