#pragma once

#include "kit/Backdrops.h"

#include <string>

namespace content {

// A picture to cut up: a large hero, and something small in the corners so that no part is blank. It is centred on the
// origin.
struct Postcard {
    // Pictures of the vocabulary. An empty name leaves its corner free.
    struct Corners {
        std::string lowLeft;
        std::string lowRight;
        std::string highRight;
        std::string highLeft;
    };

    // `figure` may be of any size and lie anywhere.
    Postcard(Size, Backdrop, const Art& figure, const Corners&);

    Rect box() const { return Rect::around({}, size); }
    Art whole() const { return setting + hero; }

    Size size;
    Art setting;
    // Where it stands.
    Art hero;
};

// The backdrop, filling a box that is centred on the origin.
Art scenery(Backdrop, Size);
// Things float in the sea, the sky and space.
bool hasGround(Backdrop);
// The thing with its feet on the point, and with a shadow if there is a ground to cast it on.
Art standingIn(Backdrop, const Art& thing, Point feet);

}
