#include "platform/desktop/Window.h"

#include "platform/StartError.h"
#include "runtime/Log.h"
#include "runtime/Stage.h"
#include "runtime/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cctype>
#include <fmt/core.h>
#include <unistd.h>
#include <utility>

namespace plinkwood {

namespace {

void startVideo()
{
    SDL_SetHint(SDL_HINT_APP_NAME, "Plinkwood");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartError(fmt::format("cannot open a window: {}", SDL_GetError()));

    std::string_view driver = SDL_GetCurrentVideoDriver();
    // Without a display SDL falls back on a driver that shows nothing; the app would run unseen.
    if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw StartError("cannot open a window: there is no display");
    // X11 takes pixels from shared memory, which spares loading OpenGL only to copy them.
    if (driver == "x11" || driver == "offscreen")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // There is nothing to type, and an input method would swallow keys.
    SDL_StopTextInput();
}

// 1280x720, or as much of it as the screen has room for; larger on a screen with many pixels.
Size suitableSize()
{
    constexpr Size usual{1280, 720};
    constexpr double leastShareOfScreen = 2.0 / 3;

    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return usual;
    double fullScale = std::min(screen.w / usual.width, screen.h / usual.height);
    double scale = std::clamp(1.0, fullScale * leastShareOfScreen, fullScale);
    return {usual.width * scale, usual.height * scale};
}

Size screenSize()
{
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(0, &screen) != 0)
        return suitableSize();
    return {static_cast<double>(screen.w), static_cast<double>(screen.h)};
}

void copy(const Frame& frame, const SDL_Rect& area, SDL_Surface& surface)
{
    auto* target
        = static_cast<std::uint8_t*>(surface.pixels) + area.y * surface.pitch + area.x * surface.format->BytesPerPixel;
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_XRGB8888, &frame.pixels[area.y * frame.width + area.x],
        frame.width * sizeof(std::uint32_t), surface.format->format, target, surface.pitch);
}

}

Window::Window(const WindowOptions& options)
{
    constexpr int smallestWidth = 160;
    constexpr int smallestHeight = 120;

    startVideo();
    // The stage takes its shape from the window's first size, and going full screen may take the desktop a while.
    Size size = options.fullScreen ? screenSize() : options.size.value_or(suitableSize());
    m_window = SDL_CreateWindow("Plinkwood", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(size.width), static_cast<int>(size.height),
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!m_window)
        throw StartError(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(m_window, smallestWidth, smallestHeight);
    m_handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

Window::~Window()
{
    SDL_FreeCursor(m_handCursor);
    SDL_DestroyWindow(m_window);
    SDL_Quit();
}

Size Window::pixels() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(m_window, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

std::optional<double> Window::dpi() const
{
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window), &dpi, nullptr, nullptr) != 0 || dpi <= 0)
        return std::nullopt;
    return dpi;
}

Point Window::toStage(Point point, const Stage& stage) const
{
    int width = 0;
    SDL_GetWindowSize(m_window, &width, nullptr);
    Point pixel = point * (pixels().width / width);
    return stage.fitInto(pixels()).inverted().value_or(Matrix()).map(pixel);
}

void Window::setCursor(Cursor cursor)
{
    SDL_Cursor* wanted = cursor == Cursor::Hand ? m_handCursor : SDL_GetDefaultCursor();
    if (wanted && wanted != SDL_GetCursor())
        SDL_SetCursor(wanted);
}

void Window::showIcon(const std::string& pngFile)
{
    SDL_Surface* icon = IMG_Load(pngFile.c_str());
    if (!icon) {
        Log::debug("The window has no icon: {}", IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(m_window, icon);
    SDL_FreeSurface(icon);
}

void Window::show(const Stage& stage)
{
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface || (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED))
        return;
    if (!m_renderer || m_renderer->frame().width != surface->w || m_renderer->frame().height != surface->h) {
        m_renderer.reset();
        m_renderer = std::make_unique<Renderer>(surface->w, surface->h);
        invalidate();
    }

    std::vector<SDL_Rect> areas;
    for (const PixelRect& damage : m_renderer->render(stage))
        areas.push_back({damage.x, damage.y, damage.width, damage.height});
    if (std::exchange(m_invalid, false))
        areas = {{0, 0, surface->w, surface->h}};
    if (areas.empty())
        return;

    for (const SDL_Rect& area : areas)
        copy(m_renderer->frame(), area, *surface);
    SDL_UpdateWindowSurfaceRects(m_window, areas.data(), static_cast<int>(areas.size()));
}

void showWhereNoTerminalIs(const std::string& message)
{
    if (isatty(STDERR_FILENO))
        return;
    // The box does not wrap a long line of its own accord.
    constexpr std::size_t widest = 60;
    std::string wrapped;
    std::size_t lineStart = 0;
    for (std::size_t start = 0; start < message.size();) {
        std::size_t end = std::min(message.find(' ', start), message.size());
        if (start > lineStart && end - lineStart > widest) {
            wrapped.back() = '\n';
            lineStart = start;
        }
        wrapped.append(message, start, end - start).append(end < message.size() ? " " : "");
        start = end + 1;
    }
    // The line follows the program's name on a terminal; in a box it starts a sentence.
    if (!wrapped.empty())
        wrapped.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(wrapped.front())));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Plinkwood", wrapped.c_str(), nullptr);
}

}
