/*
 * Times a fixed list of scenes in one session and gives the results as JSON. As a scene is used,
 * its steps of virtual time end in `drawFrame`, which adds the work the session did since the last
 * frame to the time of the render itself. `startTiming` empties the samples, the use of the scene
 * fills them, and `record` turns them into percentiles, so a scene has to keep that order. Opening
 * games and copying a frame are timed last, apart from the scenes.
 */
#include "core/activities_MainDoc.h"
#include "playtest/commands/Commands.h"
#include "playtest/players/Players.h"
#include "playtest/players/paint/ColoringPages.h"
#include "runtime/render/Renderer.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace plinkwood::commands {

namespace {

// The plain redraw is slow, and is timed on only one frame in so many.
constexpr std::size_t plainRedrawInterval = 25;
// An upper bound: `timeToOpen` strides through the catalogue so as to open no more than this.
constexpr std::size_t openedGames = 200;
constexpr int earlierStrokes = 500;

// In milliseconds of this thread's processor time, which other work on the machine does not add to.
double timeOf(const Callback& work)
{
    auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    double start = now();
    work();
    return now() - start;
}

// Sorts its own copy and takes the nearest rank. For 5 values and a share of 0.5, 0.5 * 4 + 0.5 =
// 2.5 is cut to index 2, the third value; for 200 values and 0.99 the sum is 197.51, hence index
// 197.
double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        throw std::runtime_error("a scene drew nothing");
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

class Bench {
public:
    explicit Bench(const SessionOptions& options)
        : m_session(options)
        , m_renderer(static_cast<int>(options.size.width), static_cast<int>(options.size.height))
        , m_spare(m_renderer.frame())
    {
        waitForStartUp(m_session);
        // Set after the start-up, whose work belongs to no frame. The time gathers in `m_workTime`
        // until `drawFrame` takes it.
        m_session.runWork = [this](const Callback& work) { m_workTime += timeOf(work); };
    }

    nlohmann::ordered_json run()
    {
        measureScreen(
            "home", [&] { theApp().addHomeScreen(); }, [&] { watch(8s); });
        measureScreen(
            "categories", [&] { theApp().addSelectionScreen(); }, [&] { swipeToAndFro(); });
        measureScreen(
            "list", [&] { theApp().addSubSelectionScreen("btn1%2"); }, [&] { swipeToAndFro(); });
        measureGame("drag", "DragDrop_Act", [&](Player& player) { dragAbout(player); });
        measureGame("stroke", "ColoringPages", [&](Player& player) { paintOnAFullPage(player); });
        measureGame("runner", "HurdleGame_New", scriptFor("HurdleGame_New").play);
        measureGame("victory", "DragDrop_Act", [&](Player& player) { win(player); });

        rusage usage{};
        // Opens the games before `getrusage`, so that the peak covers them too. Linux gives
        // `ru_maxrss` in KiB, hence the division by 1024 below.
        double opening = timeToOpen();
        getrusage(RUSAGE_SELF, &usage);
        return {{"copy_ms", timeToCopy()}, {"scenes", m_scenes}, {"open_ms", opening},
            {"peak_mib", static_cast<double>(usage.ru_maxrss) / 1024}};
    }

private:
    // A frame's time includes the touches, timelines and tweens that led up to it.
    void drawFrame()
    {
        bool drew = false;
        // Taken even if nothing turns out to be drawn, so that the work of an idle step is not
        // charged to a later frame.
        double time = std::exchange(m_workTime, 0);
        time += timeOf([&] { drew = !m_renderer.render(m_session.stage()).empty(); });
        if (!drew)
            return;
        // Picks the recorded frames 0, 25, 50 and so on. As the first one is among them, there is
        // a plain time whenever there is a frame time, and `record` finds either both lists filled
        // or both empty.
        if (m_frameTimes.size() % plainRedrawInterval == 0)
            m_plainTimes.push_back(timeOf([&] { renderPlainly(m_session.stage(), m_spare); }));
        m_frameTimes.push_back(time);
    }

    // What a scene costs to set up is the business of `open_ms`.
    void startTiming()
    {
        // Draws whatever the set-up has changed, or the first timed frame would pay for it.
        m_renderer.render(m_session.stage());
        m_workTime = 0;
        m_frameTimes.clear();
        m_plainTimes.clear();
    }

    // Throws, by way of `percentile`, if the scene has drawn no frame since `startTiming`.
    void record(const std::string& scene)
    {
        m_scenes[scene] = {{"median_ms", percentile(m_frameTimes, 0.5)}, {"p99_ms", percentile(m_frameTimes, 0.99)},
            {"plain_ms", percentile(m_plainTimes, 0.5)}};
    }

    void measureScreen(const std::string& scene, const Callback& show, const Callback& use)
    {
        m_session.runtime().run(show);
        m_session.wait(0ms);
        startTiming();
        use();
        record(scene);
    }

    // The class's last game, which is its fullest. `use` may prepare the scene and then start the timing anew.
    void measureGame(const std::string& scene, const std::string& className, const std::function<void(Player&)>& use)
    {
        auto games = selectGames({.className = className});
        if (games.empty())
            throw std::runtime_error("the catalogue has no game of the class " + className);
        openGame(m_session, games.back());
        Player player(m_session);
        // The player moves the clock itself, so frames are drawn from its hook and not by `watch`.
        player.afterStep = [this] { drawFrame(); };
        startTiming();
        use(player);
        record(scene);
    }

    void watch(Millis span)
    {
        // A span that is not a whole number of steps is rounded up to one.
        for (; span > 0ms; span -= Player::step) {
            m_session.wait(Player::step);
            drawFrame();
        }
    }

    void swipeToAndFro()
    {
        constexpr int movesInASwipe = 20;
        for (double stride : {-30, -30, -30, -30, 30, 30, 30, 30}) {
            // Centres the swipe on the stage: with a stride of -30 the finger starts 300 to the
            // right of the middle, and after 20 moves it is 300 to the left.
            Point finger = m_session.stage().centre() - Point{stride * movesInASwipe / 2, 0};
            m_session.press(finger);
            for (int move = 0; move < movesInASwipe; ++move) {
                m_session.move(finger = finger + Point{stride, 0});
                watch(Player::step);
            }
            m_session.release(finger);
            // Goes on after the release, so that whatever still moves then is timed too.
            watch(600ms);
        }
    }

    void dragAbout(Player& player)
    {
        player.press(player.child("o1"));
        for (int leg = 0; leg < 12; ++leg)
            player.moveTo({player.random().between(100, 860), player.random().between(100, 620)}, 8);
        player.release();
    }

    void paintOnAFullPage(Player& player)
    {
        // The earlier strokes are laid without drawing a frame. Then the hook is put back and the
        // timing starts anew, so that only the four strokes below count, on a page that already
        // holds the others.
        Callback drawing = std::exchange(player.afterStep, nullptr);
        coverWithStrokes(player, earlierStrokes);
        player.afterStep = drawing;
        startTiming();
        Rect page = player.child("mc").stageBounds();
        for (int stroke = 0; stroke < 4; ++stroke) {
            player.press(blankSpotOnPage(player));
            for (int leg = 0; leg < 6; ++leg)
                player.moveTo(
                    {player.random().between(page.x, page.right()), player.random().between(page.y, page.centre().y)},
                    12);
            player.release();
        }
    }

    void win(Player& player)
    {
        scriptFor(player.entry().class_name).play(player);
        player.waitForReport();
        // Drops the frames drawn while the script played, which leaves the victory alone.
        startTiming();
        // Once the game's root has left the stage, frames no longer belong to this scene.
        player.afterStep = [&] { player.root().isOnStage() ? drawFrame() : void(); };
        player.waitUntil("the end of the victory", [&] { return !player.root().isOnStage(); });
    }

    // Over games spread evenly through the catalogue.
    double timeToOpen()
    {
        auto games = selectGames({});
        std::vector<double> times;
        // With 450 games the stride is 450 / 200 + 1 = 3, which opens 150 of them. Without the 1,
        // a catalogue of fewer than 200 games would give a stride of 0 and an endless loop.
        for (std::size_t index = 0; index < games.size(); index += games.size() / openedGames + 1) {
            times.push_back(timeOf([&] {
                openGame(m_session, games[index]);
                m_renderer.render(m_session.stage());
            }));
        }
        return percentile(times, 0.99);
    }

    double timeToCopy()
    {
        const auto& pixels = m_renderer.frame().pixels;
        std::vector<double> times(200);
        auto copy = [&] { std::memcpy(m_spare.pixels.data(), pixels.data(), pixels.size() * sizeof(pixels[0])); };
        for (double& time : times)
            time = timeOf(copy);
        return percentile(times, 0.5);
    }

    Session m_session;
    Renderer m_renderer;
    // Starts as the renderer's frame, so it has to be declared after `m_renderer`. `timeToCopy`
    // relies on its having as many pixels.
    Frame m_spare;
    // Since the last frame.
    double m_workTime = 0;
    std::vector<double> m_frameTimes;
    std::vector<double> m_plainTimes;
    nlohmann::ordered_json m_scenes;
};

}

int bench(const SessionOptions& options)
{
    fmt::print("{}\n", Bench(options).run().dump(2));
    return EXIT_SUCCESS;
}

}
