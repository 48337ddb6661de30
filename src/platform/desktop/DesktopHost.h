#pragma once

#include "platform/Platform.h"
#include "platform/desktop/Window.h"
#include "runtime/Runtime.h"

union SDL_Event;

namespace plinkwood {

class SystemClock final : public Clock {
public:
    Millis now() const override { return std::chrono::steady_clock::now() - m_start; }
    std::chrono::system_clock::time_point calendarTime() const override { return std::chrono::system_clock::now(); }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// Runs a runtime in a window, in real time. Only one may exist at a time.
class DesktopHost {
public:
    DesktopHost(const Files&, const Settings&, const WindowOptions&);

    Runtime& runtime() { return m_runtime; }
    Platform& platform() { return m_platform; }

    // Until the window is closed or the app quits; the last thing it does is send DeviceEvent::Exiting.
    void run();

private:
    void drawIfDue();
    void waitForEvents();
    void handle(const SDL_Event&);
    void handleWindowEvent(int kind);
    void handlePointer(const SDL_Event&);
    void setActive(bool);

    Window m_window;
    std::unique_ptr<AudioDevice> m_audio;
    SystemClock m_clock;
    Runtime m_runtime;
    Platform m_platform;

    // The mouse or touch screen whose finger is down.
    std::optional<std::uint32_t> m_pointer;
    Millis m_earliestDrawing{0};
    bool m_mayHaveChanged = true;
    bool m_active = true;
};

}
