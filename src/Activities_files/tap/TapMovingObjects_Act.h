#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/tap/Gatherer.h"

namespace plinkwood {

// The child catches n things that travel along their paths.
//
// The timeline of "obj1_INNER" moves its child "obj1_TAP", which plays when it is caught; a decoy "objwrong" holds
// "_TAP". The scene may hold the parts of a Gatherer, and `final`, which plays after the last catch.
class TapMovingObjects_Act final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    struct Mover {
        Clip* path;
        Clip* tapClip;
        Handle tap;
        bool hasPlayedOut = false;
    };

    void start() override;
    void onTap(Mover&);
    void onDecoyTap(Clip& decoy);
    void onFrame();
    void end();

    std::vector<Mover> m_movers;
    const Mover* m_lastCaught = nullptr;
    int m_caught = 0;
    std::optional<Gatherer> m_gatherer;
};

}
