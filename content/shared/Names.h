/*
 * Keeps shared movie names and the path pattern in one place, so that code using them need not
 * spell them out.
 */
#pragma once

#include "kit/Backdrops.h"

#include <string>

// How catalogue entries name the movies that all games share.

namespace content {

inline constexpr auto tapHandMovie = "tapHand";
inline constexpr auto dragHandMovie = "dragHand";
inline constexpr auto starMovie = "starBurst";
inline constexpr int victoryMovieCount = 6;

// From 0.
inline std::string victoryMovie(int index)
{
    // Index 0 gives "victory1" and 5 gives "victory6"; the range is not checked against
    // victoryMovieCount.
    return "victory" + std::to_string(index + 1);
}

inline std::string backgroundMovie(Backdrop kind)
{
    return "bg_" + std::string(nameOf(kind));
}

inline std::string activityMoviePath(const std::string& name)
{
    return "ActivitiesSWF/" + name + ".movie";
}

}
