#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// The child taps n things, and each plays its animation once.
//
// The things are the scene's children with "obj" in their names; those with "objwrong" are decoys. A frame of theirs
// labelled as in "PS_drum" plays that sound. With a child `src`, which steps aside meanwhile, only one thing plays at a
// time and is gone afterwards. `_target` plays whenever a thing has played through, and `final` at the end.
class TapToPlay_Act final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    void prepare(Clip& object);
    void onTap(Clip& object);
    void play(Clip& object);
    void onFrame();
    void park(Clip& object);
    void end();

    // In the order of their taps.
    std::vector<Clip*> m_played;
    Clip* m_source = nullptr;
    Clip* m_target = nullptr;
    bool m_isGateOpen = true;
};

}
