#pragma once

#include "kit/Clip.h"

namespace content::placing {

/// A dog in a hat who watches the work from the side. Both clips lie where they are shown.
struct Onlooker {
    Clip waiting;
    Clip cheering;
};

/// `hat` is a picture of the vocabulary, and `variant` chooses the coat.
Onlooker onlooker(std::string_view hat, Point feet, int variant);

}
