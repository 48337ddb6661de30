#pragma once

#include "runtime/Mixer.h"
#include "runtime/Runtime.h"
#include "runtime/Timelines.h"
#include "runtime/Timers.h"
#include "runtime/TouchInput.h"
#include "runtime/Tweens.h"

namespace plinkwood {

// The sources of all subscriptions. The app reaches them only through scopes.
struct Runtime::Parts {
    Parts(Runtime& runtime, AudioDevice& device)
        : mixer(device, runtime.journal())
        , touch(runtime)
    {
    }

    // Shared with the clips, which may outlive the runtime.
    std::shared_ptr<Timelines> timelines = std::make_shared<Timelines>();
    Timers timers;
    Tweens tweens;
    Mixer mixer;
    TouchInput touch;
    Subscribers<Listener<>> frameListeners;
    Subscribers<Listener<DeviceEvent>> deviceListeners;
};

}
