/*
 * Builds small movies from JSON snippets and checks how they load, play and are searched for
 * names. The square supplied by movieOf is symbol 0, so the snippets count from 1 and the last is
 * the root. Malformed movies must end in a MovieError, whether the fault is in their structure or
 * in their bytes. The remaining tests press an exported button and list names straight from the
 * bytes, with no Movie made.
 */
#include "RuntimeFixture.h"
#include "runtime/Symbols.h"

#include <fmt/core.h>

namespace plinkwood {

using Movies = RuntimeFixture;

namespace {

std::string trackOf(int symbol)
{
    // The doubled braces are fmt's escape for single ones: trackOf(2) begins with "{symbol: 2,
    // keys: [".
    return fmt::format("{{symbol: {}, keys: [{}]}}", symbol, keyAt(1, 0));
}

// Each clip holds that many copies of the one before.
std::vector<std::string> nested(int depth, int copies)
{
    // The clip made at level 0 is symbol 1 and holds the square, symbol 0; the next is symbol 2
    // and holds symbol 1. With two copies each, nested(3, 2) comes to 8 squares.
    std::vector<std::string> symbols;
    for (int level = 0; level < depth; ++level)
        symbols.push_back(clipSymbol("tracks: [" + trackOf(level) + (copies == 2 ? "," + trackOf(level) : "") + "]"));
    return symbols;
}

}

TEST_F(Movies, HostileOnesAreRefused)
{
    // A lone snippet is symbol 1, so trackOf(1) makes it its own child. Two keys on frame 2 count
    // as out of order, so frames must strictly rise. A Cubic needs three points, and the short
    // path has none left after its Move. Thirty doublings make 2 to the power of 30 squares out of
    // very few bytes.
    const std::map<std::string, std::vector<std::string>> cases{
        {"contains itself", {clipSymbol("tracks: [" + trackOf(1) + "]")}},
        {"bad index", {clipSymbol("tracks: [" + trackOf(77) + "]")}},
        {"no key", {clipSymbol("tracks: [{symbol: 0, keys: []}]")}},
        {"keys out of order", {clipSymbol("tracks: [{symbol: 0, keys: [" + keyAt(2, 0) + "," + keyAt(2, 0) + "]}]")}},
        {"absurd size", {clipSymbol("tracks: [{symbol: 0, keys: [" + keyAt(1, 1e30) + "]}]")}},
        {"no frames", {clipSymbol("frames: 0")}},
        {"jump to nowhere", {clipSymbol("frames: 2, actions: [{frame: 1, next: 3}]")}},
        {"short path", {clipSymbol("mask: {verbs: [Move, Cubic], points: [{x: 0, y: 0}]}")}},
        {"root is no clip", {"{content_type: Button, content: {}}"}},
        {"too deep", nested(200, 1)},
        {"a billion nodes", nested(30, 2)},
    };
    for (const auto& [name, symbols] : cases)
        EXPECT_THROW(load(symbols), MovieError) << name;
    // Nesting and doubling are fine in moderation: this one has 256 squares.
    EXPECT_NO_THROW(load(nested(8, 2)));
}

TEST_F(Movies, TruncatedOrSpoiltBytesFailOrPlay)
{
    const auto whole = movieOf(nested(3, 2));
    // Cuts that take off 8 bytes or fewer are not tried. The bound is unsigned, so the movie must
    // be at least 8 bytes long.
    for (std::size_t length = 0; length < whole.size() - 8; ++length)
        EXPECT_THROW(Movie(runtime, "cut", std::vector(whole.begin(), whole.begin() + length)), MovieError) << length;

    for (int round = 0; round < 2000; ++round) {
        auto bytes = whole;
        auto value = static_cast<std::uint8_t>(runtime.random().below(256));
        bytes[runtime.random().below(bytes.size())] = value;
        try {
            // A changed byte may do no harm, so playing on is as good as a MovieError; any other
            // exception fails the test. Two frames and a hit test make use of data that loading
            // alone might not reach.
            auto root = Movie(runtime, "spoilt", bytes).makeRoot();
            waitFrames(2);
            root->shapeContains(root->bounds().centre());
        } catch (const MovieError&) {
        }
    }
}

TEST_F(Movies, AnExportedButtonShowsItsLooksAndKeepsItsSize)
{
    Movie movie(runtime, "library",
        movieOf({clipSymbol("tracks: [{symbol: 0, keys: [" + keyAt(1, 5) + "]}]"),
            R"({export_name: "Back", content_type: Button, content: {up: 0, over: 0, down: 1}})", clipSymbol("")}));
    Container& button = stage.add(movie.makeSymbol("Back"));
    // The look on show is the child with alpha 1. There must be one, since the result of the
    // search is dereferenced unchecked.
    auto shownAt = [&] { return (*std::ranges::find(button.childList(), 1.0, &Node::alpha))->bounds().x; };
    scope.on(button, Touch::Tap, note("tap"));

    runtime.press({1, 1});
    // The down look spans 5 to 15, so the finger at (1, 1) is outside it, yet the release must
    // still count as a tap.
    EXPECT_EQ(shownAt(), 5);
    runtime.release({1, 1});
    EXPECT_EQ(shownAt(), 0);
    EXPECT_THAT(heard, testing::ElementsAre("tap"));
}

TEST_F(Movies, AQuickLookFindsTheNamedChildrenAndTheExportsWithoutDecoding)
{
    // Each of these clips names its own index as its child: the first is symbol 1 and places
    // symbol 1. Only the names matter to the quick look, which lists children of both clips in
    // order.
    const auto bytes = movieOf({clipSymbol(R"(tracks: [{symbol: 1, name: "yes", keys: [)" + keyAt(1, 0) + "]}]"),
        R"({export_name: "Panel", content_type: Clip, content: {frames: 1, tracks: [{symbol: 2, name: "no", keys: [)"
            + keyAt(1, 0) + "]}]}}",
        clipSymbol("")});
    EXPECT_THAT(childNamesIn(bytes), testing::ElementsAre("yes", "no"));
    EXPECT_THAT(exportNamesIn(bytes), testing::ElementsAre("Panel"));
    EXPECT_THROW(exportNamesIn(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 20)), MovieError);
}

}
