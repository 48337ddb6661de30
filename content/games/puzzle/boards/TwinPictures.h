#pragma once

#include "kit/Clip.h"
#include "kit/Random.h"
#include "vocabulary/Vocabulary.h"

namespace content::boards {

// Both looks are centred on the origin, and either may be empty.
struct Difference {
    Point centre;
    Art plain;
    Art changed;
};

// Two pictures of a pet on an outing. The pet and the place are the same in both; of the small things about it, some
// are missing, of another colour, or something else. All but the differences lie where a picture centred on the origin
// shows them.
struct TwinPictures {
    static constexpr Size size{456, 492};

    Art background;
    Clip pet;
    // The small things that are the same in both.
    Art foreground;
    std::vector<Difference> differences;
    // To lay over the pet's head, and under its hat.
    Art laugh;
    // The whole of the first picture.
    Art plain;
    Names cast;
};

// Neighbouring numbers differ in place, pet and composition. There is room for up to seven differences.
TwinPictures twinPictures(int number, int differenceCount, Random&);

}
