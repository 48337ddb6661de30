#pragma once

#include "games/cast/Pet.h"

namespace content {

/// One of "bear", "bimble" (a fuzzy violet creature), "cat", "cow", "dog", "elephant", "hippo", "lion", "monkey",
/// "panda", "pig", "puppy", "rabbit", "sheep" and "tiger". Any other name throws std::out_of_range.
Pet pet(std::string const& species);

}
