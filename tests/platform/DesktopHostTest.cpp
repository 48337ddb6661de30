#include "platform/desktop/DesktopHost.h"
#include "platform/Fixtures.h"
#include "runtime/Drawing.h"

#include <SDL.h>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

namespace plinkwood {
namespace {

using namespace testing;

// A shell command that runs beside the test, and no longer than this object lives.
class Process {
public:
    explicit Process(const std::string& command)
    {
        std::string line = "exec " + command;
        const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
        if (posix_spawnp(&m_id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("cannot run " + command);
    }

    ~Process()
    {
        kill(m_id, SIGTERM);
        waitpid(m_id, nullptr, 0);
    }

private:
    pid_t m_id = 0;
};

// A real window of 640x360 on an X server of the test's own, so a pixel is two stage units.
class DesktopHostTest : public WithFolder {
protected:
    void SetUp() override
    {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        m_server.emplace(fmt::format("Xvfb -displayfd {} -screen 0 1280x1024x24 -nolisten tcp -noreset", ends[1]));
        close(ends[1]);
        // The server writes the number of its display, and a line break, once it takes connections.
        std::string display = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            display += digit;
        close(ends[0]);
        ASSERT_NE(display, ":") << "Xvfb did not start";

        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder.write("settings.json", "{}");
        host.emplace(files, Settings(folder), WindowOptions{.size = Size{640, 360}});
        scope.emplace(host->runtime());
    }

    // Runs the host while xdotool acts on its window and then presses Escape.
    void runWith(const std::string& actions)
    {
        auto quit = [this] { host->platform().device->quit(); };
        scope->on(DeviceEvent::BackKey, quit);
        scope->after(60s, [quit] {
            ADD_FAILURE() << "Escape never came";
            quit();
        });
        Process user("xdotool search --sync --onlyvisible --name Plinkwood " + actions + " key --window 0 Escape");
        host->run();
    }

    // A square of 100 units at (200, 200) that follows the finger.
    Container& addPiece()
    {
        auto& piece = host->runtime().stage().addNew<Container>();
        piece.graphics().fill(Path::rectangle({0, 0, 100, 100}), {.color = 0xff8800});
        piece.setPosition({200, 200});
        scope->on(piece, Touch::Press, [this, &piece] { m_drag = scope->drag(piece); });
        scope->on(piece, Touch::Release, [this] { m_drag.cancel(); });
        return piece;
    }

private:
    std::optional<Process> m_server;
    Handle m_drag;

protected:
    std::optional<DesktopHost> host;
    std::optional<Scope> scope;
};

TEST_F(DesktopHostTest, ThePointerIsAHandOnlyOverWhatAsksForOne)
{
    addPiece().useHandCursor();
    std::vector<bool> wasHand;
    scope->on(
        host->runtime().stage(), Touch::Press, [&] { wasHand.push_back(SDL_GetCursor() != SDL_GetDefaultCursor()); });
    runWith("mousemove --window %1 125 125 click 1 mousemove --window %1 300 300 click 1");
    EXPECT_THAT(wasHand, ElementsAre(true, false));
}

TEST_F(DesktopHostTest, APieceFollowsARealDragAndOnlyTheLeftButton)
{
    Container& piece = addPiece();
    bool toldOfExit = false;
    scope->on(DeviceEvent::Exiting, [&] { toldOfExit = true; });

    runWith("mousemove -w %1 125 125 mousedown 3 mousemove -w %1 130 130 mouseup 3 "
            "mousemove -w %1 125 125 mousedown 1 mousemove -w %1 200 150 mousemove -w %1 425 225 mouseup 1 "
            "mousemove -w %1 10 10");

    EXPECT_EQ(piece.position(), (Point{800, 400}));
    EXPECT_TRUE(toldOfExit);
}

TEST_F(DesktopHostTest, TouchesAllowForTheBarsOfAResizedWindow)
{
    Container& piece = addPiece();

    // The stage keeps its scale, below a bar of 100 pixels.
    runWith("windowsize --sync %1 640 560 "
            "mousemove -w %1 125 225 mousedown 1 mousemove -w %1 225 325 mouseup 1");

    EXPECT_EQ(piece.position(), (Point{400, 400}));
}

}
}
