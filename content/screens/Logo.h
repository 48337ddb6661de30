#pragma once

#include "kit/Art.h"

#include <vector>

// The app's name in coloured letters on a white sticker, about 640 wide and centred on the origin.

namespace content {

Art logo();
// Each letter on a sticker of its own, lying where it does in the whole.
std::vector<Art> logoLetters();

}
