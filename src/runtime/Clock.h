#pragma once

#include <chrono>

namespace plinkwood {

using Millis = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

class Clock {
public:
    virtual ~Clock() = default;

    // The time since the app started. It never goes back.
    virtual Millis now() const = 0;
    // The date and time of day, which the user may change.
    virtual std::chrono::system_clock::time_point calendarTime() const = 0;
};

// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
public:
    // Noon, UTC, on 15 June 2026.
    static constexpr std::chrono::system_clock::time_point defaultStart{1'781'524'800s};

    explicit VirtualClock(std::chrono::system_clock::time_point start = defaultStart)
        : m_start(start)
    {
    }

    Millis now() const override { return m_now; }
    std::chrono::system_clock::time_point calendarTime() const override
    {
        return m_start + std::chrono::duration_cast<std::chrono::system_clock::duration>(m_now);
    }

    void advanceTo(Millis time) { m_now = time > m_now ? time : m_now; }

private:
    std::chrono::system_clock::time_point m_start;
    Millis m_now{0};
};

}
