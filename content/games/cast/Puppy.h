#pragma once

#include "games/cast/Pet.h"

namespace content {

// The puppy of the pet-care games: `puppy().idle()`, `puppy().art(Mood::Happy)`, `puppy().joyful()`.
Pet puppy();
// One of its friends.
Pet dog(Color fur, Color ears, Color collar);

}
