#pragma once

#include "games/Game.h"
#include "games/drag/sorting/Waiting.h"

namespace content {

// How a container shows what it has taken.
enum class Filling {
    // Frame by frame. It cannot know which item came, so its items must all look the same.
    Frames,
    // By a hidden copy of each item.
    Copies,
};

// The class that plays the game.
enum class Sorter { Plain, PlayingContainers, PlayingPieces, OneEach, OneEachFromPanel };

struct Amount {
    int containers;
    int itemsEach;
};

// A game in which items are sorted into several containers.
struct Sorting {
    Sorter sorter = Sorter::Plain;
    Filling filling = Filling::Frames;
    std::string instruction;
    // None if the scenery covers the stage.
    std::optional<Backdrop> backdrop;
    // Behind the containers, in the scene's units.
    Clip scenery;
    // Behind the items, in its own units, for the class that has one.
    Clip panel;
    std::vector<Group> groups;
    // In the panel's units, if there is a panel.
    Waiting waiting;
};

// Its tile shows the first container, full.
Game sortingGame(const Sorting&, Random&);

// The size of each of `count` vessels in a row, and where they stand.
Size vesselSize(int count, const Waiting&);
std::vector<Point> feetInRow(int count, double footLine);

}
