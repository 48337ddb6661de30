#pragma once

// The sub-category numbers that the engine treats apart from the rest.
namespace plinkwood::SpecialList {

inline constexpr int dressUp = 10;
inline constexpr int firstSlides = 19;
inline constexpr int colorByNumber = 21;
inline constexpr int paintSplash = 33;
inline constexpr int coloringPages = 58;
inline constexpr int piano = 59;
// Has no games of its own: each start draws one of the lists 61 to 69.
inline constexpr int surprise = 60;

}
