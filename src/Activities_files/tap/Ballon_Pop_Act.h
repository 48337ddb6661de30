#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// Balloons rise into the picture one after another, and the child pops them all.
//
// The balloons are the children whose names begin with "bub"; they rise to the y of `bg`. The first child of each shows
// the balloon on frame 1, its burst on frame 2 (as that frame's own first child) and what is left on frame 3.
class Ballon_Pop_Act final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    struct Balloon {
        Clip* clip;
        Clip* looks;
        Handle tap;
        Handle rise;
    };

    void start() override;
    // Lets the balloon rise.
    void applyTween(Balloon&);
    void onClick(Balloon&);

    std::vector<Balloon> m_balloons;
    std::size_t m_popped = 0;
};

}
