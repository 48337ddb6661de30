#pragma once

#include "runtime/Journal.h"
#include "runtime/Random.h"
#include "runtime/Scope.h"
#include "runtime/Stage.h"

namespace plinkwood {

// The stage and the event loop that moves it. It never waits and never draws: a host feeds it input, calls turn()
// when nextTurn() says so, and renders the stage afterwards. One thread uses it.
class Runtime {
public:
    // The clock and the device must outlive the runtime.
    Runtime(Size windowPixels, const Clock&, AudioDevice&, std::uint64_t seed);
    ~Runtime();

    Stage& stage() const { return *m_stage; }
    const Clock& clock() const { return m_clock; }
    Millis now() const { return m_clock.now(); }
    Random& random() { return m_random; }
    Journal& journal() { return m_journal; }
    const std::shared_ptr<Fonts>& fonts() const { return m_fonts; }

    // Where the finger is or last was, in stage units.
    Point finger() const;
    bool isFingerDown() const;

    // No sound that this cuts gets its onEnd.
    void stopAllSounds();
    // From 0 to 1; multiplies every channel's own.
    void setMasterVolume(double);
    double masterVolume() const;

    // Keeps an object until the running callback has returned, for code that tears down what called it.
    void releaseLater(std::shared_ptr<void>);

    // An exception that escapes a callback is logged as one line; then this handler gets the chance to recover. Under
    // the sanitizers only a SceneError is: any other stops the program with its message and the trace of its callback.
    void onError(Callback handler) { m_errorHandler = std::move(handler); }

    // For the host. Points are in stage units; a cancelled touch is a release.
    void press(Point);
    void move(Point);
    void release(Point);
    // Deactivation first releases a finger that is down.
    void notify(DeviceEvent);
    // Runs code from outside as a callback of the event loop, such as the app's start or a finished download.
    void run(const Callback&);

    // Does all that is due. What a stall has missed is skipped, not caught up.
    void turn();
    // When turn() next has work; none when only input can change anything.
    std::optional<Millis> nextTurn() const;
    // Turns the loop through `span` of virtual time. The clock must be the runtime's own.
    void advance(VirtualClock&, Millis span);

private:
    friend class Movie;
    friend class Scope;

    struct Parts;

    void call(const Callback&);
    void tick();
    void settle();
    bool needsTicks() const;
    Millis nextTick() const;

    const Clock& m_clock;
    Random m_random;
    Journal m_journal;
    std::shared_ptr<Fonts> m_fonts;
    Ref<Stage> m_stage;
    std::unique_ptr<Parts> m_parts;
    Callback m_errorHandler;
    std::vector<std::shared_ptr<void>> m_released;
    Millis m_lastTick;
    int m_callDepth = 0;
    bool m_hasFailed = false;
};

}
