/*
 * Drives the app by simulated touches and turns a missed step into an exception, so a test stops
 * where it went astray. Containers are looked up by name in the live stage tree, their bounds give
 * the point to tap, and the session's waits let the app respond. The journeys build on each other:
 * shadow match goes through the puzzles, which go through the categories, each starting from the
 * screen where the one before ended.
 */
#include "app/Visitor.h"

#include "playtest/ReturningUser.h"

namespace plinkwood {

namespace {

constexpr Millis longestSlide = 6s;

Container* search(const Container& parent, const std::function<bool(const Node&)>& matches)
{
    const auto& children = parent.childList();
    // Goes from the last child, which is drawn on top, to the first, and tests a container before
    // what it holds. Of two matches the upper branch wins, and an outer match hides an inner one.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* container = (*child)->as<Container>();
        if (!container)
            continue;
        if (Container* found = matches(*container) ? container : search(*container, matches))
            return found;
    }
    return nullptr;
}

Container& found(Container* container, std::string_view name)
{
    if (!container)
        throw std::runtime_error("There is no " + std::string(name) + " on the stage");
    return *container;
}

}

Visitor::Visitor(SessionOptions options)
    : Session(asReturningUser(std::move(options)))
{
    awaitScreen("Homescreen");
}

Visitor::Visitor(FirstRun, SessionOptions options)
    : Session(std::move(options))
{
    waitUntil([&] { return !screen().empty(); });
}

Clip& Visitor::clip(std::string_view name) const
{
    // A match that is a container but no Clip throws std::bad_cast, not the message about the
    // stage.
    return dynamic_cast<Clip&>(found(search(stage(), [&](const Node& node) { return node.name() == name; }), name));
}

Container& Visitor::button(std::string_view startOfName) const
{
    return found(search(stage(), [&](const Node& node) { return node.name().starts_with(startOfName); }), startOfName);
}

void Visitor::awaitScreen(std::string_view identifier)
{
    if (!waitUntil([&] { return screen() == identifier; }))
        throw std::runtime_error("On \"" + screen() + "\" instead of " + std::string(identifier));
    // The name can match while the screen still slides, so this waits out the full six seconds; an
    // earlier tap could land beside its target.
    wait(longestSlide);
}

void Visitor::goToCategories()
{
    tapOn(clip("playBtn"));
    awaitScreen("SelectionScreen");
}

void Visitor::goToPuzzles()
{
    goToCategories();
    choose("btn_2");
    awaitScreen("SubCategoryScreen");
}

void Visitor::goToShadowMatch()
{
    goToPuzzles();
    choose("btn1");
    awaitScreen("SubSelectionScreen");
}

void Visitor::typeYear(int year)
{
    // 1990 becomes taps on n1, n9, n9 and n0, looked up inside Numbers so that a like-named
    // container elsewhere is not hit.
    for (char digit : std::to_string(year))
        tapOn(clip("Numbers").require<Container>(std::string{'n', digit}));
}

void Visitor::openGate(std::string_view startOfButtonName)
{
    tapOn(button(startOfButtonName));
    if (!waitUntil([&] { return popup() == "ParentalLockPopup"; }, 1s))
        throw std::runtime_error(std::string(startOfButtonName) + " does not open the gate");
}

void Visitor::passGate(std::string_view startOfButtonName)
{
    openGate(startOfButtonName);
    typeYear(1990);
    wait(2s);
}

void Visitor::answer(std::initializer_list<std::string> words)
{
    for (const auto& word : words) {
        tapOn(clip("option_" + word));
        wait(100ms);
    }
    tapOn(clip("continueBtn"));
    wait(1s);
}

void Visitor::choose(std::string_view tileName)
{
    constexpr int mostDrags = 40;
    const Clip& tile = clip(tileName);
    // A tile already in view costs no drag. The bounds are read afresh after each drag, and the
    // limit ends the loop for a tile that never fits.
    for (int drags = 0; !isInView(tile); ++drags) {
        if (drags == mostDrags)
            throw std::runtime_error(std::string(tileName) + " cannot be brought into view");
        // A tile whose left edge is at -150 is off to the left, so the row goes right by 400 and
        // brings it to 250.
        dragBy(tile.stageBounds().x < 0 ? 400 : -400);
    }
    tapOn(tile);
}

bool Visitor::isInView(const Node& node) const
{
    const Rect box = node.stageBounds();
    return box.x >= 0 && box.right() <= stage().stageWidth();
}

void Visitor::dragBy(double distance)
{
    constexpr int steps = 8;
    const Point start = stage().centre();
    press(start);
    for (int step = 1; step <= steps; ++step) {
        // Counted from the start, not from the last position: for 400 the finger is at 50, 100 and
        // so on, and the eighth step lands exactly on 400.
        move(start + Point{distance * step / steps, 0});
        wait(50ms);
    }
    // It lifts above the tiles: on the one that it has carried along, that would be a tap.
    move({start.x + distance, 5});
    wait(400ms);
    release({start.x + distance, 5});
    wait(1s);
}

std::vector<std::string> Visitor::takeJourney()
{
    std::vector<std::string> states;
    for (const auto& event : takeEvents()) {
        for (const auto& [key, value] : event.params) {
            if (key == "state_reached")
                states.push_back(value);
        }
    }
    return states;
}

}
