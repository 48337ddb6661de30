/*
 * Runs the app without a window, on a virtual clock, and draws a frame only on request. What
 * belongs to one start of the app lives in a Run, while the events, the elapsed time and the data
 * folder carry over a restart. Time passes in waitUntil, which alternates between serving the
 * network and letting the runtime advance; input goes straight to the runtime and moves no clock.
 * Both paths then check whether the app has asked to quit. Journal entries and logged errors end
 * up in one list, each stamped with the session's time.
 */
#include "playtest/Session.h"

#include "app/Application.h"
#include "app/Installation.h"
#include "core/Global.h"
#include "platform/CurlHttp.h"
#include "platform/audio/SilentAudio.h"
#include "runtime/render/Renderer.h"

#include <utility>

namespace plinkwood {

namespace {

// How often a wait looks at the network, at its condition, and at whether the app has quit.
constexpr Millis step = 10ms;
// Real time, generous enough for loopback on a busy machine.
constexpr Millis networkPatience = 1s;

Platform makeHeadlessPlatform(const Files& files, const SessionOptions& options, const Journal& journal)
{
    Settings settings(files.application);
    if (!options.settingsFile.empty())
        settings.overlayFile(options.settingsFile);
    if (!options.settings.empty())
        settings.overlay(options.settings, "the session's settings");

    // Later sources win: the session's size and language come first, the settings may override
    // them, and an explicit dpi is put back on top.
    DeviceFacts facts{.pixels = options.size, .languages = {options.language}};
    facts.overrideWith(settings);
    facts.dpi = options.dpi.value_or(facts.dpi);

    return {
        .files = files,
        .settings = settings,
        .storage = Storage(files.storage),
        .device = std::make_unique<Device>(facts),
        .http = std::make_unique<CurlHttp>(),
        .links = std::make_unique<Links>(journal),
        .haptics = std::make_unique<Haptics>(journal),
    };
}

}

// One start of the app.
struct Session::Run {
    Run(const Files& files, const SessionOptions& options, std::chrono::system_clock::time_point start,
        std::uint64_t seed)
        : clock(start)
        , audio(files)
        , runtime(options.size, clock, audio, seed)
        , platform(makeHeadlessPlatform(files, options, runtime.journal()))
    {
    }

    // The order matters: the runtime is built from the clock and the audio, and the platform from
    // the runtime's journal. Destruction runs in reverse, so the application goes before
    // everything it was given.
    VirtualClock clock;
    SilentAudio audio;
    Runtime runtime;
    Platform platform;
    std::optional<Application> application;
    std::optional<Renderer> renderer;
};

Session::Session(SessionOptions options)
    : m_options(std::move(options))
    , m_logWatch([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error)
            record({Journal::Kind::Error, std::string(message)});
    })
{
    // Stored in the options, so that a restart finds the same folder and its data.
    if (m_options.dataFolder.empty())
        m_options.dataFolder = m_temporaryData.emplace().path();
    start(m_options.calendarStart);
}

Session::~Session()
{
    quit();
}

void Session::start(std::chrono::system_clock::time_point calendarTime)
{
    Files files{.application = Folder(m_options.assetFolder.empty() ? findApplicationFolder() : m_options.assetFolder),
        .storage = Folder(m_options.dataFolder)};
    checkInstallation(files.application);
    // Each start draws from its own seed: with seed 1, the first run gets 1 and the run after a
    // restart gets 2.
    m_run = std::make_unique<Run>(files, m_options, calendarTime, m_options.seed + m_startCount++);
    // Observing begins before the preparation and the application, so that what they note while
    // starting is recorded too.
    runtime().journal().observe([this](const Journal::Entry& entry) { record(entry); });
    if (m_options.prepare)
        m_options.prepare(runtime(), platform());
    m_run->application.emplace(runtime(), platform());
}

Runtime& Session::runtime() const
{
    return m_run->runtime;
}

Platform& Session::platform() const
{
    return m_run->platform;
}

Millis Session::now() const
{
    // Between two runs there is no clock to read, and the earlier runs alone count.
    return m_earlierRuns + (m_run ? m_run->clock.now() : 0ms);
}

void Session::wait(Millis span)
{
    waitUntil([] { return false; }, span);
}

bool Session::waitUntil(const std::function<bool()>& condition, Millis longest)
{
    VirtualClock& clock = m_run->clock;
    Millis end = clock.now() + longest;
    // A wait of 25ms goes in spans of 10, 10 and 5. A wait of zero still makes one pass, with an
    // empty span, unless the condition holds already.
    for (bool isLastStep = false; !isLastStep && !condition();) {
        isLastStep = end - clock.now() <= step;
        Millis span = isLastStep ? end - clock.now() : step;
        // With the application gone there is nothing to run, but the clock still reaches the end
        // of the wait.
        if (hasQuit()) {
            clock.advanceTo(clock.now() + span);
            continue;
        }
        serveNetwork();
        runWork([&] { runtime().advance(clock, span); });
        quitIfAsked();
    }
    return condition();
}

void Session::serveNetwork()
{
    Http& http = *platform().http;
    // The first wait may block for a whole real second while the virtual clock stands still. Once
    // that runs out, each pass blocks for at most one step, about as much as the clock then
    // advances, until a response restores the long patience.
    if (http.isBusy())
        m_networkIsSlow = !http.waitForResponse(m_networkIsSlow ? step : networkPatience);
    http.deliver();
}

void Session::input(const Callback& send)
{
    if (hasQuit())
        return;
    runWork(send);
    quitIfAsked();
}

void Session::press(Point point)
{
    input([&] { runtime().press(point); });
}

void Session::move(Point point)
{
    input([&] { runtime().move(point); });
}

void Session::release(Point point)
{
    input([&] { runtime().release(point); });
}

void Session::tap(Point point)
{
    press(point);
    release(point);
}

void Session::back()
{
    input([&] { runtime().notify(DeviceEvent::BackKey); });
}

void Session::activate()
{
    input([&] { runtime().notify(DeviceEvent::Activate); });
}

void Session::deactivate()
{
    input([&] { runtime().notify(DeviceEvent::Deactivate); });
}

void Session::quitIfAsked()
{
    if (platform().device->isQuitting())
        quit();
}

void Session::quit()
{
    if (hasQuit())
        return;
    // The application must still exist to hear this, and the flush comes last so that it includes
    // whatever is stored on the way out. The Run itself stays, so its clock and runtime can still
    // be used.
    runtime().notify(DeviceEvent::Exiting);
    m_run->application.reset();
    platform().storage.flushAll();
}

bool Session::hasQuit() const
{
    return !m_run || !m_run->application;
}

void Session::restart(Millis pause)
{
    quit();
    // Both times must be read before the old run goes. The pause moves only the calendar, not the
    // session's own time.
    auto calendarTime = m_run->clock.calendarTime() + duration_cast<std::chrono::system_clock::duration>(pause);
    m_earlierRuns = now();
    m_run.reset();
    start(calendarTime);
}

std::string Session::screen() const
{
    return hasQuit() ? "" : std::string(identifierOf(Global::currentScreen()));
}

std::string Session::popup() const
{
    return hasQuit() ? "" : std::string(identifierOf(Global::currentPopup()));
}

void Session::record(const Journal::Entry& entry)
{
    m_events.push_back({entry, now()});
}

std::vector<Session::Event> Session::takeEvents()
{
    return std::exchange(m_events, {});
}

std::vector<std::string> Session::namesOf(Journal::Kind kind) const
{
    std::vector<std::string> names;
    for (const Event& event : m_events) {
        if (event.kind == kind)
            names.push_back(event.name);
    }
    return names;
}

const Frame& Session::render()
{
    auto& renderer = m_run->renderer;
    // The renderer belongs to the run, so a restart drops it and the next request builds another.
    if (!renderer)
        renderer.emplace(static_cast<int>(m_options.size.width), static_cast<int>(m_options.size.height));
    renderer->render(stage());
    return renderer->frame();
}

bool Session::screenshot(const std::string& pngPath)
{
    return render().savePng(pngPath);
}

}
