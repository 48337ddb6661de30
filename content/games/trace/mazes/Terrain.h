#pragma once

#include "games/trace/mazes/MazePlan.h"
#include "kit/Backdrops.h"
#include "vocabulary/Vocabulary.h"

namespace content {

/// The land that a maze is cut into.
struct Terrain {
    Backdrop backdrop;
    Color ground;
    Color road;
    /// Of the line that the child draws.
    Color trail;
    /// What grows or stands between the roads. None of it may look like a goal.
    Names scenery;
    /// What lies at a wrong goal.
    Names obstacles;
};

Terrain terrainOf(Backdrop);

/// The ground with its roads and scenery.
Art landscape(MazePlan const&, Terrain const&, Random&);

}
