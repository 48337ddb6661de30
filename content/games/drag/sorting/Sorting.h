#pragma once

#include "games/Game.h"
#include "games/drag/sorting/Waiting.h"

namespace content {

/// How a container shows what it has taken.
enum class Filling {
    /// Frame by frame. It cannot know which item came, so its items must all look the same.
    Frames,
    /// By a hidden copy of each item.
    Copies,
};

/// The class that plays the game.
enum class Sorter { Plain, PlayingContainers, PlayingPieces, OneEach, OneEachFromPanel };

/// A game in which items are sorted into several containers.
struct Sorting {
    Sorter sorter = Sorter::Plain;
    Filling filling = Filling::Frames;
    std::string instruction;
    Backdrop backdrop = Backdrop::Meadow;
    /// Behind the containers, in the scene's units.
    Art scenery;
    /// Behind the items, in its own units, for the class that has one.
    Art panel;
    std::vector<Group> groups;
    /// In the panel's units, if there is a panel.
    Waiting waiting;
};

/// Its tile shows the first two containers, full.
Game sortingGame(Sorting const&, Random&);

/// The size of each of `count` vessels in a row, and where they stand.
Size vesselSize(int count, Waiting const&);
std::vector<Point> feetInRow(int count, double footLine);

}
