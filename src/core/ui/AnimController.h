#pragma once

#include "core/Singletons.h"

#include <map>

namespace plinkwood {

struct Stepping {
    // Frames of the clip for each frame of the stage.
    int step = 1;
    // Passes; those after the first start from frame 1.
    int times = 1;
    // 0 means the last frame but one.
    int stopFrame = 0;
    int startFrame = 1;
};

// Steps clips forward up to a stop frame, and then calls back.
class AnimController {
public:
    static AnimController& getInstance() { return singleton<AnimController>(); }

    // Ends when the owner is cleared. A clip that is already being stepped is left as it is.
    void fastForward(Scope& owner, Clip&, Callback = {}, Stepping = {});
    // Leaves the clip where it stands, without its callback.
    void stopClip(Clip&);

private:
    std::map<const Clip*, Handle> m_registry;
};

}
