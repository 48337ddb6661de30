#pragma once

#include "Activities_files/paint/RubbingSound.h"
#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// The child washes a vehicle in stages: one for each frame of the scene, named by the frame's label.
//
//   "dustbinGame"  pieces ("_target" in the name) go into `carrier`, which holds `Hitarea` and a twin of each
//   "bottlesoap"   `handle` is led to each target's `hitarea`; the target plays and `cmpBar` grows; then `FinalImage`
//   "foamapper"    the `lather` of `handle` rubs the foams "_target1", "_target2" ... on
//   "foamremove"   it sets each foam's rinse playing
//   "victory"      `real` plays, and then `final` shows
class WashingAct final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    // What the handle does in this stage, at each move.
    using MoveRule = void (WashingAct::*)(Clip& handle);

    void start() override;
    void startStage();
    void endStage();

    void startDustbin();
    void liftRubbish();
    void dropRubbish(Clip& piece);

    void armHandle(MoveRule);
    void liftHandle();
    void returnHandle();

    void startBottle();
    void squirt(Clip& bottle);
    void endBottle();
    void advanceBar();
    void startFoam();
    void addFoam(Clip& sponge);
    void startRinse();
    void rinse(Clip& shower);
    const char* rinseSound() const;
    void startClosing();

    // Takes it off the list, and tells whether it was the last.
    bool tickOff(Clip&);

    // The stage's pieces, targets or foams that are still to do.
    std::vector<Clip*> m_toDo;
    MoveRule m_moveRule = nullptr;
    RubbingSound m_toolSound{scope()};
    Channel m_pickSound;
    Handle m_barStop;

    PieceDrag m_rubbishDrag{*this,
        {
            .look = PieceDrag::Look::Unchanged,
            .labelSound = LabelSound::WithoutExtension,
            .onPress = [this](Clip&) { liftRubbish(); },
            .onRelease = [this](Clip& piece) { dropRubbish(piece); },
        }};
    PieceDrag m_handleDrag{*this,
        {
            .stacking = PieceDrag::Stacking::Unchanged,
            .labelSound = LabelSound::WithoutExtension,
            .onPress = [this](Clip&) { liftHandle(); },
            .onMove = [this](Clip& handle) { (this->*m_moveRule)(handle); },
            .onRelease = [this](Clip&) { returnHandle(); },
        }};
};

}
