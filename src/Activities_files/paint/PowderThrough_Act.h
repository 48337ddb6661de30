#pragma once

#include "Activities_files/paint/RubbingActivity.h"

namespace plinkwood {

// The child powders an animal, until the layer of powder is full.
//
// The clip `mc` plays while the tool works over `hitMC`, and the frames that it then passes each add some powder to
// its `_target1`. When that is full, `mc` shows frame 51 with `_star1` to `_star3`, and later gives way to `_animal`.
class PowderThrough_Act final : public RubbingActivity {
public:
    using RubbingActivity::RubbingActivity;

private:
    void start() override;
    void onToolMoved() override;
    void addPowder();
    void succeed();
    void end();

    Clip* m_powderClip = nullptr;
    Clip* m_powder = nullptr;
    bool m_hasSucceeded = false;
};

}
