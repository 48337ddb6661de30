#pragma once

#include "games/cast/Pet.h"
#include "kit/Backdrops.h"

namespace content {

// Two animals that are at home in the place. One watches the child draw, and the other joins it to cheer.
// The clips are for the stage's middle.
class Audience {
public:
    // Give neighbours different `variant`s and they have different animals.
    Audience(Backdrop, int variant);

    Clip waiting() const;
    // Without the helmet or the cloud that the place calls for.
    Clip waitingIndoors() const;
    // The finale, with both cheering beside it.
    Clip cheering(Clip finale) const;
    // The finale, to lie over `waiting`, which stays: the watcher smiles, and the other joins it to cheer.
    Clip smiling(Clip finale) const;

private:
    Clip onTheLeft(const Clip& animal) const;
    // With the other popping in to cheer.
    Clip joined(Clip finale) const;

    Pet m_watcher;
    Pet m_latecomer;
    Art m_seat;
    Art m_helmet;
    // The left seat, moved in far enough for the watcher to stay on the narrowest stage as it waits and cheers.
    Point m_leftSeat;
};

}
