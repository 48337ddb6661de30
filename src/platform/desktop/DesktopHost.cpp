/*
 * Runs the app's loop: draw if something may have changed and the time has come, sleep until an
 * event or the next turn, let the HTTP client deliver, then take a turn that is due. Turns and
 * most events set m_mayHaveChanged, without which nothing is drawn. Pointer events follow a single
 * held pointer from press to release.
 */
#include "platform/desktop/DesktopHost.h"

#include "platform/CurlHttp.h"
#include "platform/audio/MixerAudio.h"
#include "platform/desktop/DesktopDevices.h"

#include <SDL.h>
#include <filesystem>
#include <random>

namespace plinkwood {

namespace {

constexpr Millis drawingPeriod = 1000ms / 60.0;
// A drawing that is this late does not push back the next, so the drawings keep step with a 60 Hz timeline.
constexpr Millis drawingSlack = 8ms;

void wakeEventLoop()
{
    // The event carries nothing: its arrival ends the sleep, so that the loop gets to the HTTP
    // delivery.
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

Window::Cursor cursorAt(Point point, Stage& stage)
{
    for (const Container* target = stage.targetAt(point); target; target = target->parent()) {
        if (target->usesHandCursor())
            return Window::Cursor::Hand;
    }
    return Window::Cursor::Arrow;
}

// The icons lie beside the asset tree, laid out as a theme: in build/icons, or in share/icons once installed.
std::string iconFileBeside(const Folder& application)
{
    const std::filesystem::path share = std::filesystem::path(application.path()).parent_path();
    return share / "icons/hicolor/128x128/apps" / PLINKWOOD_ID ".png";
}

}

// Members are built in the order the class declares them, and rely on it: the runtime takes the
// window's size, the clock and the audio, and the links and haptics take the runtime's journal.
DesktopHost::DesktopHost(const Files& files, const Settings& settings, const WindowOptions& options)
    : m_window(options)
    , m_audio(openAudioDevice(files))
    , m_runtime(m_window.pixels(), m_clock, *m_audio, std::random_device()())
    , m_platform{
          .files = files,
          .settings = settings,
          .storage = Storage(files.storage),
          .device = std::make_unique<DesktopDevice>(m_window, settings),
          .http = std::make_unique<CurlHttp>(wakeEventLoop),
          .links = std::make_unique<DesktopLinks>(m_runtime.journal()),
          .haptics = std::make_unique<DesktopHaptics>(m_runtime.journal()),
      }
{
    m_window.showIcon(iconFileBeside(files.application));
}

void DesktopHost::run()
{
    while (!m_platform.device->isQuitting()) {
        drawIfDue();
        waitForEvents();
        m_platform.http->deliver();
        // At most one turn for each pass, so that events and drawings still get their chance when
        // turns are behind.
        if (auto due = m_runtime.nextTurn(); due && *due <= m_clock.now()) {
            m_runtime.turn();
            m_mayHaveChanged = true;
        }
    }
    m_runtime.notify(DeviceEvent::Exiting);
}

void DesktopHost::drawIfDue()
{
    Millis now = m_clock.now();
    if (!m_mayHaveChanged || now < m_earliestDrawing)
        return;
    m_window.show(m_runtime.stage());
    m_mayHaveChanged = false;
    // With the earliest drawing at 100 ms, one at 105 sets the next to 116.7, in step with the
    // timeline. One at 120 is too late for that and sets it to 112 + 16.7 = 128.7, so missed
    // drawings are not made up in a burst.
    m_earliestDrawing = std::max(m_earliestDrawing, now - drawingSlack) + drawingPeriod;
}

void DesktopHost::waitForEvents()
{
    constexpr Millis longestSleep = 1h;

    Millis now = m_clock.now();
    Millis wakeTime = m_runtime.nextTurn().value_or(now + longestSleep);
    if (m_mayHaveChanged)
        wakeTime = std::min(wakeTime, m_earliestDrawing);
    // A time already past gives 0, since SDL takes a negative timeout as a wait without end.
    // Rounding up turns 0.4 ms into 1; rounding down would give 0 and keep the loop spinning until
    // the time came.
    int timeout = static_cast<int>(std::ceil(std::clamp(wakeTime - now, Millis(0), longestSleep).count()));

    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, timeout))
        return;
    do
        handle(event);
    while (!m_platform.device->isQuitting() && SDL_PollEvent(&event));
}

void DesktopHost::handle(const SDL_Event& event)
{
    // With no pointer held, motion only picks the cursor and asks for no drawing.
    if (event.type == SDL_MOUSEMOTION && !m_pointer) {
        Stage& stage = m_runtime.stage();
        m_window.setCursor(cursorAt(m_window.toStage(Point{1.0 * event.motion.x, 1.0 * event.motion.y}, stage), stage));
        return;
    }
    m_mayHaveChanged = true;

    switch (event.type) {
    case SDL_QUIT:
        m_platform.device->quit();
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            m_runtime.notify(DeviceEvent::BackKey);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        handlePointer(event);
        break;
    }
}

void DesktopHost::handleWindowEvent(int kind)
{
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setActive(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setActive(false);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Drawing otherwise copies just the areas that changed on the stage, which would leave the
        // rest of an uncovered or resized window stale.
        m_window.invalidate();
        break;
    }
}

// SDL reports the first finger on a touch screen as a mouse of its own, and further fingers not at all.
void DesktopHost::handlePointer(const SDL_Event& event)
{
    auto onStage = [this](double x, double y) { return m_window.toStage({x, y}, m_runtime.stage()); };

    if (event.type == SDL_MOUSEMOTION) {
        if (m_pointer == event.motion.which)
            m_runtime.move(onStage(event.motion.x, event.motion.y));
        return;
    }

    const SDL_MouseButtonEvent& button = event.button;
    if (button.button != SDL_BUTTON_LEFT)
        return;
    if (button.state == SDL_PRESSED && !m_pointer) {
        m_pointer = button.which;
        m_runtime.press(onStage(button.x, button.y));
    } else if (button.state == SDL_RELEASED && m_pointer == button.which) {
        m_pointer.reset();
        m_runtime.release(onStage(button.x, button.y));
    }
}

void DesktopHost::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    // The release may never arrive once the focus is gone, and a pointer still held would block
    // every later press. If it does arrive, it no longer matches and is ignored.
    if (!active)
        m_pointer.reset();
    m_runtime.notify(active ? DeviceEvent::Activate : DeviceEvent::Deactivate);
}

}
