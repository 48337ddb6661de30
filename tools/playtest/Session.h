#pragma once

#include "platform/Logging.h"
#include "platform/Platform.h"
#include "platform/TemporaryFolder.h"
#include "runtime/Runtime.h"

namespace plinkwood {

struct Frame;

struct SessionOptions {
    // In device pixels.
    Size size{1280, 720};
    std::uint64_t seed = 1;
    // Without one, a fresh folder that goes with the session.
    std::string dataFolder;
    // Without one, the built asset tree.
    std::string assetFolder;
    // Laid over the shipped settings: first the file, then the JSON text.
    std::string settingsFile;
    std::string settings;
    // The system's language.
    std::string language = "en-US";
    // Holds over the settings.
    std::optional<double> dpi;
    std::chrono::system_clock::time_point calendarStart = VirtualClock::defaultStart;
    // Called before each start of the app: the place to fill stored objects, or to swap in scripted kits or HTTP.
    std::function<void(Runtime&, Platform&)> prepare;
};

// The real app on the real assets, without a window and on a virtual clock. A thread runs one session at a time.
class Session {
public:
    struct Event : Journal::Entry {
        Millis time;
    };

    // Starts the app. Throws a StartError for missing assets or bad settings.
    explicit Session(SessionOptions = {});
    Session(const Session&) = delete;
    ~Session();

    // These three are those of the latest start.
    Runtime& runtime() const;
    Stage& stage() const { return runtime().stage(); }
    Platform& platform() const;

    // Since the session's first start.
    Millis now() const;
    // Time stands still for a real HTTP request that is answered promptly, and runs at its real pace for a slow one.
    void wait(Millis);
    // False when the time has run out first.
    bool waitUntil(const std::function<bool()>& condition, Millis longest = 30s);

    // In stage units. Input takes no time, and does nothing once the app has quit.
    void press(Point);
    void move(Point);
    void release(Point);
    void tap(Point);
    void back();
    void activate();
    void deactivate();

    // As closing the window does.
    void quit();
    bool hasQuit() const;
    // Quits, lets the calendar run on for the pause, and starts the app again with the same data.
    void restart(Millis pause = 0ms);

    // As in "Homescreen" and "AppExitPopup"; empty when there is none.
    std::string screen() const;
    std::string popup() const;

    // What the app has noted in its journal, and the errors it has logged, since they were last taken.
    const std::vector<Event>& events() const { return m_events; }
    std::vector<Event> takeEvents();
    std::vector<std::string> namesOf(Journal::Kind) const;
    std::vector<std::string> errors() const { return namesOf(Journal::Kind::Error); }

    // Nothing is drawn until one of these asks.
    const Frame& render();
    bool screenshot(const std::string& pngPath);

    // For whoever times the app apart from its player: is handed each input and each stretch of turns, to call.
    std::function<void(const Callback&)> runWork = [](const Callback& work) { work(); };

private:
    struct Run;

    void start(std::chrono::system_clock::time_point);
    void record(const Journal::Entry&);
    void input(const Callback&);
    void serveNetwork();
    void quitIfAsked();

    SessionOptions m_options;
    std::optional<TemporaryFolder> m_temporaryData;
    std::vector<Event> m_events;
    LogWatch m_logWatch;
    Millis m_earlierRuns{0};
    int m_startCount = 0;
    bool m_networkIsSlow = false;
    std::unique_ptr<Run> m_run;
};

}
