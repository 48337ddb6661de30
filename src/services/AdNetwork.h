#pragma once

#include "core/Singletons.h"
#include "platform/kits/AdReport.h"

// What the two ad networks have in common.
namespace plinkwood {

class OneShotTimer {
public:
    // It fires once, the whole delay from now, in place of whatever it was waiting for.
    void restart(Millis delay, Callback onFired);
    void stop() { m_pending.cancel(); }
    bool isRunning() const { return m_pending.isActive(); }

private:
    Scope m_scope{theRuntime()};
    Handle m_pending;
};

// Keeps interstitials apart: it is shut until the network has started, and for a while after each one.
class PacingGate {
public:
    static constexpr Millis timerTime = 75s;

    bool isOpen() const { return m_isOpen; }
    void open() { m_isOpen = true; }
    // Shuts it for the whole of `timerTime`.
    void resetADTimer();

private:
    bool m_isOpen = false;
    OneShotTimer m_timer;
};

// Whatever the kit throws is only logged.
void callAdKit(const Callback&);

void logAdReport(std::string_view advert, const AdReport&);

}
