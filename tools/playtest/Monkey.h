#pragma once

#include "playtest/Session.h"

#include <set>

namespace plinkwood {

// Taps, drags, presses Back and deactivates at random, sometimes within one frame, and starts the app again when it
// quits. It throws on two screens at once and when the child would be stranded.
class Monkey {
public:
    enum class Errors { Fail, AreExpected };

    Monkey(Session&, std::uint64_t seed, Errors = Errors::Fail);

    void play(Millis);

    const std::set<std::string>& screensSeen() const { return m_screensSeen; }
    int gamesStarted() const { return m_gamesStarted; }

private:
    void act();
    void drag();
    Point pickPoint();
    void check();

    Session& m_session;
    Random m_random;
    Errors m_errors;
    Millis m_lastWayOn;
    std::set<std::string> m_screensSeen;
    int m_gamesStarted = 0;
};

}
