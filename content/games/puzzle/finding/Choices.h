#pragma once

#include "kit/Clip.h"
#include "vocabulary/Vocabulary.h"

// The things among which a child chooses.

namespace content::finding {

// It tilts and gets a white rim while a finger is on it, whatever the game then makes of the touch.
Button touchable(const Art&, double tilt = -6);
// The same as a clip that can be named.
Clip choice(const Art&, double tilt = -6);

std::vector<Art> picturesOf(const Names&);

// Whether they have much the same outline and colour, as an apple and a tomato do.
bool areLookAlikes(const std::string& first, const std::string& second);
// The first `count` of which no two look alike; fewer if there are not so many.
Names unlikeOnes(const Names& candidates, int count);

// What a thing sounds like, as the name of a stock sound; empty for a silent one.
std::string callOf(const std::string& name);

}
