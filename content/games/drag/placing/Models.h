#pragma once

#include "kit/Backdrops.h"
#include "kit/Clip.h"

// The houses, bridges and machines that the builder puts together.

namespace content::placing {

struct Paints {
    Color main;
    Color trim;
    Color accent;
};

/// It stands on the origin, and is at most 520 wide and 420 high.
struct Model {
    std::string name;
    Backdrop place;
    /// In the order of building, which is also lowest first. Things that look alike, such as wheels, are one part.
    std::vector<Art> parts;
    /// The stock sound that it makes when it is finished.
    std::string sound;
    Art scenery;
    /// What comes to it then, such as smoke or a visitor.
    Clip life;
    /// How it then moves.
    Motion motion = Motion();
    /// Whether its last part turns, as sails do.
    bool lastPartTurns = false;
};

/// With the fewest parts first.
std::vector<Model> models(Paints const&);

}
