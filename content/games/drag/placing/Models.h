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
    /// Whether it must be built in order. Each part then fits the tray at its full size.
    bool isStacked = false;
};

Model barn(Paints const&);
Model bridge(Paints const&);
Model castle(Paints const&);
Model clockTower(Paints const&);
Model cottage(Paints const&);
Model ferrisWheel(Paints const&);
Model kennel(Paints const&);
Model lighthouse(Paints const&);
Model treehouse(Paints const&);
Model windmill(Paints const&);

Model airplane(Paints const&);
Model bus(Paints const&);
Model car(Paints const&);
Model crane(Paints const&);
Model digger(Paints const&);
Model fireEngine(Paints const&);
Model helicopter(Paints const&);
Model locomotive(Paints const&);
Model robot(Paints const&);
Model rocket(Paints const&);
Model sailboat(Paints const&);
Model steamer(Paints const&);
Model tipper(Paints const&);
Model tractor(Paints const&);

}
