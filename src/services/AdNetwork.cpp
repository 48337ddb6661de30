/*
 * Supplies what both ad networks share: a timer with one pending callback, a gate that opens again
 * after a delay, and a guarded, logged way of dealing with the kits.
 */
#include "services/AdNetwork.h"

#include "runtime/Log.h"

namespace plinkwood {

void OneShotTimer::restart(Millis delay, Callback onFired)
{
    stop();
    m_pending = m_scope.after(delay, std::move(onFired));
}

void PacingGate::resetADTimer()
{
    // A reset during a wait starts it afresh: shut at 0 s and again at 50 s, the gate opens at 125
    // s, not at 75 s.
    m_isOpen = false;
    m_timer.restart(timerTime, [this] { open(); });
}

void callAdKit(const Callback& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        Log::warning("The advertising kit failed: {}", error.what());
    }
}

void logAdReport(std::string_view advert, const AdReport& report)
{
    switch (report.kind) {
    case AdReport::Kind::Loaded:
        return Log::debug("The {} has loaded", advert);
    case AdReport::Kind::LoadFailed:
        return Log::warning("The {} failed to load: {}", advert, report.error);
    case AdReport::Kind::Shown:
        return Log::debug("The {} is shown", advert);
    case AdReport::Kind::ShowFailed:
        return Log::warning("The {} failed to show: {}", advert, report.error);
    case AdReport::Kind::Clicked:
        return Log::debug("The {} was tapped", advert);
    case AdReport::Kind::Closed:
        return Log::debug("The {} was closed", advert);
    }
}

}
