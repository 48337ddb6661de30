#pragma once

#include "kit/Backdrops.h"
#include "vocabulary/Vocabulary.h"

namespace content {

enum class Land { Meadow, Farm, Forest, Jungle, Savanna, Garden, River, Reef, Snow, Playroom, Fair };

// What a maze and the country round it are made of.
struct Terrain {
    // The pieces of wall are drawn with about this radius.
    static constexpr double wallRadius = 35;

    // Behind the game's tile.
    Backdrop view;
    Color ground;
    // Strewn over the ground, in a darker shade of it.
    Path groundMark;
    Color road;
    // The same for the road.
    Path roadMark;
    // What shows between and under the pieces of wall.
    Color wallShade;
    // Bushes, bales or blocks, centred on the origin. They line the roads.
    std::vector<Art> walls;
    // What stands in the open, with its foot on the origin, largest first: a sight once, and a plant many times. None
    // of it may look like a goal.
    std::vector<Art> sights;
    std::vector<Art> plants;
    // Of the line that the child draws.
    Color trail;
    // What blocks the way at a wrong goal.
    Names obstacles;
};

Terrain terrainOf(Land);

}
