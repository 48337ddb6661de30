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

// It stands on the origin, and is at most 520 wide and 420 high.
struct Model {
    std::string name;
    Backdrop place;
    // In the order of building, which is also lowest first. Things that look alike, such as wheels, are one part.
    std::vector<Art> parts;
    // The stock sound that it makes when it is finished.
    std::string sound;
    Art scenery;
    // What comes to it then, such as smoke or a visitor.
    Clip life;
    // How it then moves.
    Motion motion = Motion();
    // Whether its last part turns, as sails do.
    bool lastPartTurns = false;
    // Whether it must be built in order. Each part then fits the tray at its full size.
    bool isStacked = false;
};

Model barn(const Paints&);
Model bridge(const Paints&);
Model castle(const Paints&);
Model clockTower(const Paints&);
Model cottage(const Paints&);
Model ferrisWheel(const Paints&);
Model kennel(const Paints&);
Model lighthouse(const Paints&);
Model treehouse(const Paints&);
Model windmill(const Paints&);

Model airplane(const Paints&);
Model bus(const Paints&);
Model car(const Paints&);
Model crane(const Paints&);
Model digger(const Paints&);
Model fireEngine(const Paints&);
Model helicopter(const Paints&);
Model locomotive(const Paints&);
Model robot(const Paints&);
Model rocket(const Paints&);
Model sailboat(const Paints&);
Model steamer(const Paints&);
Model tipper(const Paints&);
Model tractor(const Paints&);

}
