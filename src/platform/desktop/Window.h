#pragma once

#include "runtime/Forward.h"
#include "runtime/Geometry.h"

#include <cstdint>
#include <span>
#include <string>

struct SDL_Cursor;
struct SDL_Window;

namespace plinkwood {

class Renderer;

struct WindowOptions {
    // In the desktop's units. Without one, a size that suits the screen.
    std::optional<Size> size;
    bool fullScreen = false;
};

// Shows a stage. It starts SDL's video and event system, which lasts as long as the window does.
class Window {
public:
    enum class Cursor { Arrow, Hand };

    // Throws a StartError when there is no display.
    explicit Window(const WindowOptions&);
    Window(const Window&) = delete;
    ~Window();

    Size pixels() const;
    // None when the screen does not say.
    std::optional<double> dpi() const;
    // From the desktop's units, in which pointer events come.
    Point toStage(Point, const Stage&) const;

    void setCursor(Cursor);
    // Of the title bar and the task bar, from a PNG file. Without one the desktop shows what it will.
    void showIcon(const std::string& pngFile);

    // Sends the screen what has changed since the last call.
    void show(const Stage&);
    // The screen has lost the picture: the next show() sends all of it.
    void invalidate() { m_invalid = true; }

private:
    SDL_Window* m_window;
    // None where the system has no such pointer.
    SDL_Cursor* m_handCursor;
    std::unique_ptr<Renderer> m_renderer;
    bool m_invalid = true;
};

// Shows why the app cannot start in a box on the desktop, when there is no terminal to read the line in: as when the
// app is started from a menu. The box is a window of its own, set in the family from the fonts movie, so that it
// needs nothing of the desktop's fonts; without those fonts it is the desktop's own box.
void showWhereNoTerminalIs(
    const std::string& message, std::span<const std::uint8_t> fontsMovie, const std::string& family);

}
