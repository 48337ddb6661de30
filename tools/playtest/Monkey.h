#pragma once

#include "playtest/Session.h"

#include <set>

namespace plinkwood {

struct MonkeyOptions {
    // Leaves the Back key, Back and Next alone.
    bool staysInGames = false;
    // For an app that has been damaged on purpose.
    bool expectsErrors = false;
};

// Taps, drags, presses Back and deactivates at random, sometimes within one frame, and starts the app again when it
// quits. It throws on two screens at once and when the child would be stranded.
class Monkey {
public:
    Monkey(Session&, std::uint64_t seed, MonkeyOptions = {});

    void play(Millis);

    const std::set<std::string>& screensSeen() const { return m_screensSeen; }
    int gamesStarted() const { return m_gamesStarted; }
    // Of every event of the journal and its time, in order: two runs that differ anywhere differ here.
    std::string digest() const;

private:
    void act();
    void drag();
    Point pickPoint();
    Point pickAnyPoint();
    void check();
    void addToDigest(const Session::Event&);

    Session& m_session;
    Random m_random;
    MonkeyOptions m_options;
    Millis m_lastWayOn;
    std::set<std::string> m_screensSeen;
    int m_gamesStarted = 0;
    std::uint64_t m_digest;
};

}
