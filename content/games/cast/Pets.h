#pragma once

#include "games/cast/Pet.h"

namespace content {

// One of "bear", "bimble" (a fuzzy violet creature), "cat", "cow", "dog", "elephant", "fox", "frog", "hippo",
// "koala", "lion", "monkey", "mouse", "panda", "pig", "polar-bear", "puppy", "rabbit", "sheep" and "tiger". Any other
// name throws std::out_of_range.
Pet pet(const std::string& species);

}
