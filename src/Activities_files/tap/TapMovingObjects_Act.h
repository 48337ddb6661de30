#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// The child catches n things that travel along their paths.
//
// The timeline of "obj1_INNER" moves its child "obj1_TAP", which plays when it is caught; a decoy "objwrong" holds
// "_TAP". Optional: `src` steps aside while a catch plays, and allows only one at a time; `_target` plays after each
// catch, and `final` after the last.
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
    void onCatchPlayedOut();
    void end();

    std::vector<Mover> m_movers;
    const Mover* m_lastCaught = nullptr;
    int m_caught = 0;
    bool m_isGateOpen = true;
};

}
