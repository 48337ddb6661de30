/*
 * Obeys commands from standard input on one session, which lasts until the input ends. For each
 * line, `answer` splits off the verb, lets `obey` act on the session, and then reports the time,
 * the screen, the popup and the events. A line that makes no sense is logged and still gets its
 * answer, so that lines and answers stay paired. The `describe` functions turn the app's objects
 * into JSON.
 */
#include "playtest/commands/Commands.h"

#include "runtime/Clip.h"
#include "runtime/TextField.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace plinkwood::commands {

namespace {

using Json = nlohmann::ordered_json;

// A type of its own, so that `answer` catches only mistakes in the input; any other exception ends
// the command.
class BadLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

long long wholeMillis(Millis time)
{
    return std::llround(time.count());
}

Json describe(const Session::Event& event)
{
    // Indexed by the value of `Journal::Kind`, so the names must stay in the order of that
    // enumeration.
    constexpr std::array kinds{"sound", "stage", "analytics", "url", "haptic", "ad", "error"};
    Json json{
        {"time", wholeMillis(event.time)}, {"kind", kinds[static_cast<std::size_t>(event.kind)]}, {"name", event.name}};
    // An analytics event has `params` even if there are none to list; another kind has the key
    // only when there is something to put in it.
    if (event.kind == Journal::Kind::Analytics)
        json["params"] = Json::object();
    for (const auto& [key, value] : event.params)
        json["params"][key] = value;
    return json;
}

Json describe(const Rect& box)
{
    // Keeps two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
    auto rounded = [](double value) { return std::round(value * 100) / 100; };
    return {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)};
}

// Calls itself for the children of a container, and so gives the whole tree under the node. A node
// that is not a clip passes for one with a single frame.
Json describe(const Node& node)
{
    const auto* clip = node.as<Clip>();
    const auto* field = node.as<TextField>();
    Json children = Json::array();
    if (const auto* container = node.as<Container>()) {
        for (const auto& child : container->childList())
            children.push_back(describe(*child));
    }
    return {
        {"name", node.name()},
        {"frame", clip ? clip->currentFrame() : 1},
        {"frames", clip ? clip->totalFrames() : 1},
        {"visible", node.isVisible()},
        {"alpha", node.alpha()},
        {"bounds", describe(node.stageBounds())},
        {"text", field ? field->text() : ""},
        {"children", std::move(children)},
    };
}

double readNumber(std::istream& line)
{
    double number = 0;
    if (!(line >> number))
        throw BadLine("a number is missing");
    return number;
}

Point readPoint(std::istream& line)
{
    // Braces evaluate from left to right, so x is sure to be read before y; the arguments of a
    // plain call could be read in either order.
    return {readNumber(line), readNumber(line)};
}

// A name may have blanks in it.
std::string readName(std::istream& line)
{
    std::string name;
    if (!std::getline(line >> std::ws, name))
        throw BadLine("a name is missing");
    return name;
}

void wait(Session& session, Millis span)
{
    if (span < 0ms)
        throw BadLine("time does not run backwards");
    session.wait(span);
}

void open(Session& session, const std::string& swfName)
{
    auto games = selectGames({.game = swfName});
    if (games.empty())
        throw BadLine("no such game");
    // A session that has quit is turned down at once, without waiting for a screen.
    if (session.hasQuit() || !session.waitUntil([&] { return !session.screen().empty(); }))
        throw BadLine("the app shows no screen");
    startLoadingGame(session, games.front().list, games.front().index);
}

void shoot(Session& session, const std::string& path)
{
    if (!session.screenshot(path))
        throw BadLine("cannot write the picture");
}

// Arguments are read before the session is called, so "tap 10", which lacks its y, throws and
// leaves the session untouched. "tree" and an empty line do nothing here, as `answer` reports the
// state in any case.
void obey(Session& session, const std::string& verb, std::istream& line)
{
    if (verb == "wait")
        wait(session, Millis(readNumber(line)));
    else if (verb == "down")
        session.press(readPoint(line));
    else if (verb == "move")
        session.move(readPoint(line));
    else if (verb == "up")
        session.release(readPoint(line));
    else if (verb == "tap")
        session.tap(readPoint(line));
    else if (verb == "back")
        session.back();
    else if (verb == "deactivate")
        session.deactivate();
    else if (verb == "activate")
        session.activate();
    else if (verb == "game")
        open(session, readName(line));
    else if (verb == "shot")
        shoot(session, readName(line));
    else if (verb != "tree" && !verb.empty())
        throw BadLine("no such command");
}

Json answer(Session& session, const std::string& text)
{
    std::istringstream line(text);
    std::string verb;
    line >> verb;
    try {
        obey(session, verb, line);
    } catch (const BadLine& error) {
        Log::error("{}: {}", text, error.what());
    }

    Json json{{"time", wholeMillis(session.now())}, {"screen", session.screen()}, {"popup", session.popup()},
        {"events", Json::array()}};
    for (const auto& event : session.takeEvents())
        json["events"].push_back(describe(event));
    // The key is there only after the app has quit; it is never false.
    if (session.hasQuit())
        json["quit"] = true;
    if (verb == "tree")
        json["tree"] = describe(session.stage());
    return json;
}

}

int drive(const SessionOptions& options)
{
    constexpr int oneLine = -1;
    Session session(options);
    // `std::endl` flushes, so that a caller on a pipe gets each answer before it has to send the
    // next line. Text that is not valid UTF-8 is written with replacement characters, where the
    // default handler would throw.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << answer(session, line).dump(oneLine, ' ', false, Json::error_handler_t::replace) << std::endl;
    return EXIT_SUCCESS;
}

}
