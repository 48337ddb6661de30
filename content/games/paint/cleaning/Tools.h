#pragma once

#include "kit/Scene.h"

namespace content::cleaning {

// Something to clean with, centred on the origin and about 170 across.
struct Tool {
    Art art;
    // What comes out of it at work.
    Clip lather;
    // The path of the noise that it makes.
    std::string sound;

    // Frame 1 rests. From frame 2 on it is held, and wobbles if it is played.
    Clip clip() const;
    // What counts as its touch: small, so that each spot wants rubbing of its own. It reaches from the middle of the
    // lather to that of the tool, since a small child puts the tool itself on the dirt.
    Art workingEnd() const;
    // On its stand, stirring now and then to be picked up.
    Clip atRest() const;
    // With its lather, for an animation.
    Clip atWork() const;
};

Tool scrubbingBrush();
Tool soap();
Tool sponge();
Tool shower();
Tool hose();
Tool towel();
Tool dryer();
Tool toothbrush();
Tool squeegee();
Tool rake();
Tool broom();
Tool sprayBottle();
Tool shampoo();
Tool powderShaker();
Tool comb();
Tool scissors();
Tool nailClippers();

// Bits that keep flying from `from` by `way`, fanning out to `spread` on either side.
Clip stream(const Art& bit, Point from, Point way, double spread, int count = 9);

inline constexpr Point toolHome{356, -30};

// What the tool waits on.
enum class Stand { Stool, Plates, Crate };
Art toolStand(Stand, Color);
// A picture of the vocabulary that takes the tool's place when the work is done.
Clip reward(std::string_view name);
// A ring that beats around the place to go to.
Clip beacon(double radius);
// A hand that keeps leading from the tool to the goal, for the steps after the first.
Clip handHint(Point goal);
// The tile of a game: the tool in front of what it works on.
Art tileOf(const Art& subject, const Tool&);

}
