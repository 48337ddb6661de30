#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// Animals peek out one at a time, in a random order, and the child taps each of the n while it is up.
//
// The scene holds "mole1" to "mole<n>", each of which comes up and goes down again in one pass of its timeline, and
// "whack1" to "whack<n>", which take their places and play as far as the label "stop". The cow-cleaning game ends on
// the scene's frame 2, with `finalMC`.
class WhackAMole_Act final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    void popNext();
    // In every frame.
    void onEnter();
    void onWhack(Clip& mole, Clip& whack);
    void end();
    bool isCowCleaning() const;

    // Those that are still to be tapped.
    std::vector<Clip*> m_allMoles;
    std::vector<Clip*> m_whacks;
    // The one that is up.
    Clip* m_currObj = nullptr;
    Handle m_watch;
};

}
