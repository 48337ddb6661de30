#pragma once

#include "games/Game.h"
#include "games/cast/Kid.h"
#include "games/drag/sorting/Waiting.h"

namespace content {

// Where the container of a gathering stands.
inline constexpr Point gatheringFoot{110, 152};

// A game in which items are gathered into one container.
struct Gathering {
    std::string instruction;
    Backdrop backdrop = Backdrop::Meadow;
    Group group;
    // Items that do not belong in it.
    Items strangers;
    // The middle of a row of stars on the container, one lighting up for each item. None: it does not count.
    std::optional<Point> counter;
    // Who stands by, and cheers at the end.
    kid::Kid child;
    kid::Outfit outfit;
};

Game gatheringGame(const Gathering&, Random&);

// Adds "obj1" and on for the items and "objwrong1" and on for the strangers, mixed, each clear of the `containers`.
// The hand leads the first item to `goal`. Gives the cast.
std::vector<std::string> addObjects(Scene&, const Items& items, const Items& strangers, const Waiting&,
    const std::vector<std::string>& containers, Point goal, Random&);

}
