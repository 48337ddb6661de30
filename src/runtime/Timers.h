#pragma once

#include "runtime/Forward.h"
#include "runtime/Schedule.h"
#include "runtime/Subscription.h"

namespace plinkwood {

class Timers {
public:
    // With a period it repeats.
    std::shared_ptr<Subscription> add(Millis due, std::optional<Millis> period, Callback);

    // Earliest first, and among equals oldest first. Timers that the callbacks add wait for a later turn.
    void fireDue(Runtime&);
    Deadline next();

private:
    struct Timer : Listener<> {
        using Listener::Listener;

        Millis due;
        std::optional<Millis> period;
    };

    Subscribers<Timer> m_timers;
};

}
