#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/tap/Gatherer.h"

namespace plinkwood {

// The child taps n things, and each plays its animation once.
//
// The things are the scene's children with "obj" in their names; those with "objwrong" are decoys. A frame of theirs
// labelled as in "PS_drum" plays that sound. A thing that the source of a Gatherer has fetched is gone afterwards.
// `final` plays at the end.
class TapToPlay_Act final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    void prepare(Clip& object);
    void onTap(Clip& object);
    void play(Clip& object);
    void onFrame();
    void onPlayedThrough(Clip& object);
    void end();

    // In the order of their taps.
    std::vector<Clip*> m_played;
    std::optional<Gatherer> m_gatherer;
};

}
