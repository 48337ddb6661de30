#pragma once

#include "Activities_files/skeleton/ActivityBase.h"
#include "Activities_files/skeleton/PieceDrag.h"

namespace plinkwood {

// Pictures are cut in two, and the child drags either half onto the other, until n are whole.
//
// The scene's `allObjs` holds the halves "obj1" and "target1", "obj2" and "target2" and so on. A target half shows the
// whole picture on frame 2, which flies to `startClip` and fades while that star plays. `alphaMc` is decoration.
class MatchHalfObjects final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    void armHalves();
    Clip* partnerOf(const Clip& half) const;
    // The halves of the other kind still on show, onto which the half may be dropped.
    std::vector<Clip*> halvesFacing(const Clip& half) const;
    void onDown();
    void onUp(Clip& half);
    void match(Clip& whole, Clip& objectHalf);
    void playStar(Clip& whole);
    void endMatch(Clip& whole);

    PieceDrag m_drag{*this,
        {
            .look = PieceDrag::Look::Unchanged,
            .onPress = [this](Clip&) { onDown(); },
            .onRelease = [this](Clip& half) { onUp(half); },
        }};
    Clip* m_allObjs = nullptr;
    Clip* m_startClip = nullptr;
    std::vector<Clip*> m_halves;
    Channel m_wrongSound;
    int m_correct = 0;
};

}
