#pragma once

#include "Activities_files/tap/TapToOpen.h"

namespace plinkwood {

// The child unwraps a gift, or pulls a vegetable out of the ground, with a tap for each step.
//
// The inner clip rests on frames labelled "stop", 28 apart from frame 35 on, and a step shows the first half of the way
// to the next; in the carrot game they are 100 apart from frame 1 on. In the pet-care game the `dogMC` of `Player`
// gives way to the inner clip's `innerDogMC` at the burst.
class GiftBox final : public TapToOpen {
public:
    using TapToOpen::TapToOpen;

private:
    struct Pace {
        int firstRest;
        int framesBetweenRests;
    };

    void onEntered() override;
    void advance() override;
    void showConfety() override;
    Pace pace() const;
    bool isPetCare() const;

    bool m_isFirstTime = true;
};

}
