#pragma once

#include "games/Game.h"
#include "games/drag/sorting/Waiting.h"

namespace content {

/// A game in which items are gathered into one container.
struct Gathering {
    std::string instruction;
    Backdrop backdrop = Backdrop::Meadow;
    Group group;
    /// Items that do not belong in it.
    Items strangers;
    Waiting waiting;
    /// The middle of a row of stars on the container, one lighting up for each item. None: it does not count.
    std::optional<Point> counter;
    /// What is behind the container while the child plays, and at the end. Both are in the scene's units.
    Clip onlooker;
    Clip cheeringOnlooker;
};

Game gatheringGame(Gathering const&, Random&);

/// Adds "obj1" and on for the items and "objwrong1" and on for the strangers, mixed, each clear of the `containers`.
/// The hand leads the first item to `goal`. Gives the cast.
std::vector<std::string> addObjects(Scene&, Items const& items, Items const& strangers, Waiting const&,
    std::vector<std::string> const& containers, Point goal, Random&);

}
