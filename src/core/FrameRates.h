#pragma once

// The stage's frames a second. Each movie is animated for the rate at which it is shown.
namespace plinkwood::FrameRate {

inline constexpr double splash = 60;
inline constexpr double startOverlay = 30;
inline constexpr double home = 60;
// The games, and every other screen.
inline constexpr double usual = 24;

}
