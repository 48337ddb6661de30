#pragma once

#include "games/puzzle/boards/Places.h"
#include "kit/Random.h"

namespace content::boards {

/// A picture to cut up: a large hero, and something small in each corner so that no part is blank. It is centred on
/// the origin.
struct Postcard {
    Size size;
    Art setting;
    /// Where it stands.
    Art hero;
    Names cast;

    Rect box() const { return Rect::around({}, size); }
    Art whole() const { return setting + hero; }
    /// Small and in a white border, to show what the puzzle will be.
    Art snapshot(double width) const;
};

/// The first 42 numbers each give another hero.
Postcard postcard(int number, Size, Random&);

/// The raised frame behind a picture of that size.
Art pictureFrame(Size, Color);

}
