#pragma once

#include "Activities_files/skeleton/ActivityBase.h"

namespace plinkwood {

// The child throws six fruits at the targets of a stall, by tapping them. `FruitMC` waits with one of eight fruits a
// frame. A target ("obj_1") shows the throw on its frame 2, as `InnerMC`, whose `FoodMC` has the same fruits.
class Tap_ballHit_Carnival final : public ActivityBase {
public:
    using ActivityBase::ActivityBase;

private:
    void start() override;
    // Draws the next fruit and shows it waiting.
    void SetFruit();
    void armTargets();
    void onTap(Clip& target);
    void shrink(Clip& target);
    void endThrow();

    std::vector<Handle> m_taps;
    // A frame of `FruitMC`.
    int m_fruit = 1;
    // The throws so far.
    int m_counter = 0;
};

}
