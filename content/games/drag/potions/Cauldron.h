#pragma once

#include "games/drag/potions/Pot.h"
#include "kit/Clip.h"

namespace content {

// Where in the scene the middle of the liquid's surface lies. The cauldron is drawn about this point.
inline constexpr Point cauldronMouth{10, -62};

struct Potion {
    Pot pot;
    Color brew;
    // The four things that may come out.
    std::vector<Art> surprises;
    // Which child brews it.
    int scientist = 0;
};

// With its bowl on the origin.
Art woodenSpoon();
// Full, and with a surprise looking out.
Art cauldronPicture(const Potion&);
// The cauldron and the child beside it: frame 1 takes the ingredients, frame 2 is stirred, frame 3 brings the
// surprise.
Clip brewing(const Potion&);

}
