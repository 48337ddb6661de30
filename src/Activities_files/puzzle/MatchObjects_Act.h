#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// The child taps a piece and then the one that belongs with it, until n pairs have vanished.
//
// The scene holds the pairs as "obj1_1" and "obj1_2", "obj2_1" and "obj2_2", and so on. A piece rests on frame 1 and is
// selected on frame 2. Until the first pair is found, the hand points at the partner of the selected piece.
class MatchObjects_Act : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

protected:
    void start() override;

    virtual void bringForward(Clip& selected) { selected.raise(); }
    virtual void burstStar(const Clip& piece) { star().burstOn(piece); }
    virtual void end();

private:
    void onClick(Clip& piece);
    void select(Clip& piece);
    void checkFound(Clip& first, Clip& second);

    Clip* m_selected = nullptr;
    int m_pairsFound = 0;
};

}
