#pragma once

#include "kit/Art.h"

namespace content {

// What a potion is brewed in. It is drawn about the middle of the liquid's surface.
struct Pot {
    enum class Shape { Cauldron, Beaker, Tub, Flask };

    static constexpr Size surface{300, 76};

    Shape shape;
    Color color;
    Art emblem;

    Art back(Color liquid) const;
    // The liquid shows through those that are made of glass.
    Art front(Color liquid) const;
};

}
