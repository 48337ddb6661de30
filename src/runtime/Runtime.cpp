#include "runtime/Runtime.h"

#include "runtime/Fonts.h"
#include "runtime/Log.h"
#include "runtime/RuntimeParts.h"
#include "runtime/SceneError.h"

#include <cstdio>

#ifdef PLINKWOOD_SANITIZE
#include <sanitizer/common_interface_defs.h>
#endif

namespace plinkwood {

namespace {

// Frame scripts that send their clips to each other's frames would otherwise never return to the event loop.
constexpr int mostScriptRounds = 100;

// A scene that lacks what its code needs is a fault of a movie, which the app survives by leaving it. Any other
// exception is a fault of the code: a child must not notice that either, but the sanitizers' build stops at it.
#ifdef PLINKWOOD_SANITIZE
[[noreturn]] void stopAtFault(const std::exception& fault)
{
    std::fprintf(stderr, "A fault in a callback: %s\n", fault.what());
    __sanitizer_print_stack_trace();
    std::abort();
}
#endif

}

Runtime::Runtime(Size windowPixels, const Clock& clock, AudioDevice& device, std::uint64_t seed)
    : m_clock(clock)
    , m_random(seed)
    , m_fonts(std::make_shared<Fonts>())
    , m_stage(make<Stage>(windowPixels, m_journal))
    , m_parts(std::make_unique<Parts>(*this, device))
    , m_lastTick(clock.now())
{
}

Runtime::~Runtime()
{
    // These may still hold scopes.
    m_released.clear();
}

Point Runtime::finger() const
{
    return m_parts->touch.finger();
}

bool Runtime::isFingerDown() const
{
    return m_parts->touch.isDown();
}

void Runtime::stopAllSounds()
{
    m_parts->mixer.stopAll(now());
}

void Runtime::setMasterVolume(double volume)
{
    m_parts->mixer.setMasterVolume(volume);
}

double Runtime::masterVolume() const
{
    return m_parts->mixer.masterVolume();
}

void Runtime::releaseLater(std::shared_ptr<void> object)
{
    m_released.push_back(std::move(object));
}

void Runtime::press(Point point)
{
    m_parts->touch.press(point);
}

void Runtime::move(Point point)
{
    m_parts->touch.move(point);
}

void Runtime::release(Point point)
{
    m_parts->touch.release(point);
}

void Runtime::notify(DeviceEvent event)
{
    if (event == DeviceEvent::Deactivate)
        release(finger());
    for (auto& listener : m_parts->deviceListeners.active())
        run([&] { listener->call(event); });
}

void Runtime::run(const Callback& callback)
{
    // While nothing needs frames none are counted, and a clip that this callback starts must not find one overdue.
    if (m_callDepth == 0 && !needsTicks())
        m_lastTick = now();

    ++m_callDepth;
    call(callback);
    if (m_callDepth == 1)
        settle();
    --m_callDepth;
}

void Runtime::call(const Callback& callback)
{
    try {
        callback();
    } catch (const SceneError& error) {
        Log::error("{}", error.what());
        m_hasFailed = true;
    } catch (const std::exception& error) {
#ifdef PLINKWOOD_SANITIZE
        stopAtFault(error);
#endif
        Log::error("{}", error.what());
        m_hasFailed = true;
    }
}

// What has to wait until the outermost callback has returned.
void Runtime::settle()
{
    for (int round = 0; round < mostScriptRounds; ++round) {
        if (std::exchange(m_hasFailed, false) && m_errorHandler)
            run(Callback(m_errorHandler));
        auto scripts = m_parts->timelines->takeScripts();
        if (scripts.empty() && !m_hasFailed)
            break;
        for (auto& script : scripts)
            run([&] { script->call(); });
    }
    std::exchange(m_released, {});
}

void Runtime::turn()
{
    m_parts->touch.deliverDue();
    m_parts->timers.fireDue(*this);
    m_parts->mixer.endDue(*this);
    m_parts->tweens.stepTimed(*this);
    if (now() >= nextTick() && needsTicks())
        tick();
}

// One callback as a whole, so that the frame scripts run only after every per-frame listener.
void Runtime::tick()
{
    m_lastTick = now();
    run([&] {
        m_parts->timelines->advance();
        m_parts->tweens.stepCounted(*this);
        for (auto& listener : m_parts->frameListeners.active())
            run([&] { listener->call(); });
    });
}

bool Runtime::needsTicks() const
{
    return !m_parts->frameListeners.isEmpty() || m_parts->timelines->isAnyPlaying() || m_parts->tweens.needsTicks();
}

Millis Runtime::nextTick() const
{
    return beatAfter(m_lastTick, m_stage->frameRate());
}

std::optional<Millis> Runtime::nextTurn() const
{
    Deadline first = needsTicks() ? Deadline(nextTick()) : std::nullopt;
    for (Deadline other :
        {m_parts->touch.next(), m_parts->timers.next(), m_parts->mixer.next(), m_parts->tweens.next()})
        first = earlier(first, other);
    return first;
}

void Runtime::advance(VirtualClock& clock, Millis span)
{
    Millis end = clock.now() + span;
    for (Deadline due = nextTurn(); due && *due <= end; due = nextTurn()) {
        clock.advanceTo(*due);
        turn();
    }
    clock.advanceTo(end);
}

}
