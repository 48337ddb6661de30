#pragma once

#include "runtime/Clip.h"
#include "runtime/Fonts.h"
#include "runtime/Tween.h"

#include <map>
#include <variant>

// A decoded movie, as the runtime alone sees it. format/movie.fbs says what the fields mean.
namespace plinkwood {

struct Key {
    int frame;
    Point position;
    double scaleX;
    double scaleY;
    double rotation;
    double alpha;
    // None holds the pose until the next key.
    std::optional<Ease> ease;
};

struct Track {
    std::size_t symbol;
    std::string name;
    int firstFrame;
    int lastFrame;
    std::vector<Key> keys;
    bool touchable;
    bool visible;

    bool spans(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
    Key poseAt(int frame) const;
};

struct ClipSymbol {
    static constexpr int stop = 0;

    int frames = 1;
    std::vector<Track> tracks;
    std::vector<Clip::Label> labels;
    // From a frame to the one that follows it instead of the next, or to `stop`.
    std::map<int, int> actions;
    std::shared_ptr<const Path> mask;
    bool solid = false;
};

struct TextSymbol {
    Size box;
    std::string text;
    TextFormat format;
    Fonts::Wrap wrap;
};

struct ButtonSymbol {
    std::size_t up;
    std::size_t over;
    std::size_t down;
};

using ShapeSymbol = std::shared_ptr<const Drawing>;
using Symbol = std::variant<ShapeSymbol, TextSymbol, ButtonSymbol, ClipSymbol>;

struct MovieData {
    std::string name;
    std::vector<Symbol> symbols;
    std::size_t root = 0;
    std::map<std::string, std::size_t, std::less<>> exports;
    std::vector<std::string> fontExports;
};

// Adds the movie's fonts to `fonts`. Throws a MovieError.
MovieData decodeMovie(std::span<const std::uint8_t> bytes, Fonts& fonts);

// The names of the children that the movie's clips place, lowest first and in the order of its symbols: a quick look
// at a movie without drawing anything. Throws a MovieError for what is not a movie, or a damaged one.
std::vector<std::string> childNamesIn(std::span<const std::uint8_t> bytes);
// The names under which the movie's library symbols can be made, with the same quick look.
std::vector<std::string> exportNamesIn(std::span<const std::uint8_t> bytes);

}
