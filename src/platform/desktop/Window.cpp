#include "platform/desktop/Window.h"

#include "platform/LineBreaking.h"
#include "platform/StartError.h"
#include "runtime/Drawing.h"
#include "runtime/Journal.h"
#include "runtime/Log.h"
#include "runtime/Movie.h"
#include "runtime/Owned.h"
#include "runtime/Path.h"
#include "runtime/Stage.h"
#include "runtime/Symbols.h"
#include "runtime/TextField.h"
#include "runtime/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fontconfig/fontconfig.h>
#include <fstream>
#include <unistd.h>
#include <utility>

namespace plinkwood {

namespace {

struct Display {
    const char* kind;
    const char* variable;
    const char* driver;
    // A name that is no path is that of a socket in the runtime folder.
    bool isInRuntimeFolder;

    const char* name() const { return std::getenv(variable); }
    bool isNamed() const { return name() && *name(); }
    bool lacksRuntimeFolder() const
    {
        const char* folder = std::getenv("XDG_RUNTIME_DIR");
        return isInRuntimeFolder && *name() != '/' && !(folder && *folder);
    }
    std::string describe() const
    {
        return fmt::format("the {} display \"{}\" ({}{})", kind, name(), variable,
            lacksRuntimeFolder() ? ", without XDG_RUNTIME_DIR" : "");
    }
};

const std::array displays{
    Display{"X", "DISPLAY", "x11", false}, Display{"Wayland", "WAYLAND_DISPLAY", "wayland", true}};

std::vector<const Display*> namedDisplays()
{
    std::vector<const Display*> named;
    for (const Display& display : displays) {
        if (display.isNamed())
            named.push_back(&display);
    }
    return named;
}

[[noreturn]] void failToReachDisplays()
{
    std::vector<std::string> named;
    for (const Display* display : namedDisplays())
        named.push_back(display->describe());
    throw StartError(named.size() == 1
            ? fmt::format("cannot open a window: {} cannot be reached", named.front())
            : fmt::format("cannot open a window: neither {} can be reached", fmt::join(named, " nor ")));
}

// Tries only the displays that the environment names, and can reach: a try that is bound to fail prints lines of its
// own before the one that says why the app stops.
void chooseDriver()
{
    std::vector<const Display*> named = namedDisplays();
    if (named.empty())
        throw StartError("cannot open a window: there is no display, since neither DISPLAY nor WAYLAND_DISPLAY is set");
    std::erase_if(named, [](const Display* display) { return display->lacksRuntimeFolder(); });
    if (named.empty())
        failToReachDisplays();
    if (named.size() == 1)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, named.front()->driver);
}

void startVideo()
{
    SDL_SetHint(SDL_HINT_APP_NAME, "Plinkwood");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A driver that is asked for by name is tried alone.
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!isDriverChosen)
        chooseDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (!isDriverChosen)
            failToReachDisplays();
        throw StartError(fmt::format("cannot open a window: {}", SDL_GetError()));
    }

    std::string_view driver = SDL_GetCurrentVideoDriver();
    // When no display answers, SDL falls back on a driver that shows nothing; the app would run unseen.
    if (driver == "offscreen" && !isDriverChosen)
        failToReachDisplays();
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

namespace {

std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines)
        joined.append(joined.empty() ? "" : "\n").append(line);
    return joined;
}

// The desktop's box does not wrap a long line of its own accord.
std::string wrapped(const std::string& message)
{
    constexpr double widest = 60;
    return joinedLines(
        breakAtSpaces(message, widest, [](std::string_view text) { return static_cast<double>(text.size()); }));
}

// The box is 576 by 240 pixels, which the stage fills from end to end.
constexpr Size boxPixels{576, 240};
constexpr double margin = 90;
constexpr double textSize = 50;
constexpr double smallestTextSize = 30;
constexpr Rect okButton{1728 - margin - 300, 720 - margin - 130, 300, 130};
constexpr Rgb paper = 0xfbf7ef;
constexpr Rgb ink = 0x2b2b2b;
constexpr Rgb buttonColor = 0x2f80d1;
constexpr Rgb buttonInk = 0xffffff;

// Lines are broken before the text is set, at spaces alone, since the setter would break a path after a "/".
TextField& addText(
    Container& parent, const std::shared_ptr<Fonts>& fonts, const TextFormat& format, Rect box, std::string text)
{
    auto& field = parent.addNew<TextField>(fonts, box.size());
    field.setFormat(format);
    field.setText(std::move(text));
    field.setPosition(box.topLeft());
    return field;
}

void draw(SDL_Window* window, Renderer& renderer, const Stage& stage)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->w != renderer.frame().width || surface->h != renderer.frame().height)
        return;
    renderer.render(stage);
    copy(renderer.frame(), {0, 0, surface->w, surface->h}, *surface);
    SDL_UpdateWindowSurface(window);
}

// Ends the box as a button does: on the release of a press on OK, or of Escape, Enter or Space. A key that was down as
// the box came, as the Enter that started the app from a menu may be, only tells the box of itself when it gains the
// focus, and is passed over.
class BoxInput {
public:
    BoxInput(const Stage& stage, Size pixels)
        : m_toStage(stage.fitInto(pixels).inverted().value_or(Matrix()))
    {
    }

    bool ends(const SDL_Event& event)
    {
        constexpr Uint32 keysAtFocus = 250;
        switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                m_focusedAt = event.window.timestamp;
            return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN:
            if (isAnswer(event.key.keysym.sym) && !event.key.repeat && event.key.timestamp > m_focusedAt + keysAtFocus)
                m_pressedKey = event.key.keysym.sym;
            return false;
        case SDL_KEYUP:
            return m_pressedKey != SDLK_UNKNOWN && m_pressedKey == event.key.keysym.sym;
        case SDL_MOUSEBUTTONDOWN:
            m_isPressingOk = event.button.button == SDL_BUTTON_LEFT && isOnOk(event.button);
            return false;
        case SDL_MOUSEBUTTONUP:
            return event.button.button == SDL_BUTTON_LEFT && std::exchange(m_isPressingOk, false)
                && isOnOk(event.button);
        default:
            return false;
        }
    }

private:
    static bool isAnswer(SDL_Keycode key)
    {
        return key == SDLK_ESCAPE || key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE;
    }

    bool isOnOk(const SDL_MouseButtonEvent& button) const
    {
        return okButton.contains(m_toStage.map(Point{static_cast<double>(button.x), static_cast<double>(button.y)}));
    }

    Matrix m_toStage;
    Uint32 m_focusedAt = 0;
    SDL_Keycode m_pressedKey = SDLK_UNKNOWN;
    bool m_isPressingOk = false;
};

// A font of the system's, for when the app's own cannot be read: the box must not go unseen for want of them.
std::string systemFont()
{
    Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold")));
    if (!config || !pattern)
        return {};
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    std::ifstream stream(reinterpret_cast<const char*>(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// False when no display can take it.
bool showInABoxOfItsOwn(const std::string& message, const std::shared_ptr<Fonts>& fonts, const std::string& family)
{
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    try {
        if (!isDriverChosen)
            chooseDriver();
    } catch (const StartError&) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !isDriverChosen) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("Plinkwood", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(boxPixels.width), static_cast<int>(boxPixels.height), 0);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }

    {
        Journal journal;
        Stage stage(boxPixels, journal);
        stage.graphics().fill(Path::rectangle({0, 0, stage.stageWidth(), stage.stageHeight()}), {.color = paper});
        TextFormat format{.font = family, .size = textSize, .color = ink, .align = TextFormat::Align::Left};
        const Rect textBox{margin, margin, stage.stageWidth() - 2 * margin, okButton.y - 1.5 * margin};
        TextField& text = addText(stage, fonts, format, textBox, "");
        // A long path takes a smaller size rather than run under the button or be broken, and at the smallest size
        // loses its middle.
        const auto widthOf = [&](std::string_view line) {
            return fonts->layOut(line, format, textBox.width, Fonts::Wrap::No).size.width;
        };
        std::vector<std::string> lines;
        for (;; format.size -= 2) {
            text.setFormat(format);
            lines = breakAtSpaces(message, textBox.width, widthOf);
            text.setText(joinedLines(lines));
            const bool fits = text.textHeight() <= textBox.height
                && std::ranges::all_of(lines, [&](const std::string& line) { return widthOf(line) <= textBox.width; });
            if (fits || format.size <= smallestTextSize)
                break;
        }
        for (std::string& line : lines)
            line = cutInTheMiddle(line, textBox.width, widthOf);
        text.setText(joinedLines(lines));
        auto& button = stage.addNew<Container>();
        button.graphics().fill(Path::roundedRectangle(okButton, 30), {.color = buttonColor});
        TextField& label = addText(button, fonts, {.font = family, .size = textSize, .color = buttonInk},
            {okButton.x, 0, okButton.width, 0}, "OK");
        label.setY(okButton.y + (okButton.height - label.textHeight()) / 2);

        Renderer renderer(static_cast<int>(boxPixels.width), static_cast<int>(boxPixels.height));
        draw(window, renderer, stage);
        SDL_RaiseWindow(window);
        BoxInput input(stage, boxPixels);
        for (SDL_Event event; SDL_WaitEvent(&event) && !input.ends(event);) {
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
                draw(window, renderer, stage);
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

}

void showWhereNoTerminalIs(
    const std::string& message, std::span<const std::uint8_t> fontsMovie, const std::string& family)
{
    if (isatty(STDERR_FILENO))
        return;
    // The line follows the program's name on a terminal; in a box it starts a sentence.
    std::string sentence = message;
    if (!sentence.empty())
        sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));

    auto fonts = std::make_shared<Fonts>();
    try {
        decodeMovie(fontsMovie, *fonts);
    } catch (const MovieError& error) {
        Log::debug("The box has no fonts of its own: {}", error.what());
    }
    if (fonts->familyCount() == 0) {
        std::string font = systemFont();
        fonts->add(family, {reinterpret_cast<const std::uint8_t*>(font.data()), font.size()});
    }
    if (fonts->familyCount() > 0 && showInABoxOfItsOwn(sentence, fonts, family))
        return;
    // The desktop's own box, which needs the fonts of an X server or a Wayland one.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Plinkwood", wrapped(sentence).c_str(), nullptr);
}

}
