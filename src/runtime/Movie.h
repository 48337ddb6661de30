#pragma once

#include "runtime/Forward.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plinkwood {

struct MovieData;
class Timelines;

class MovieError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A decoded .movie file, from which any number of separate copies can be made. They may outlive it.
class Movie {
public:
    // Registers the movie's fonts. Throws a MovieError for anything that is not a sound movie of a sensible size.
    // `name` is what errors call the movie.
    Movie(Runtime&, std::string name, std::span<const std::uint8_t> bytes);

    const std::string& name() const;

    // On frame 1, playing.
    Ref<Clip> makeRoot() const;
    // A library symbol: a Button or a Clip. A name that the movie does not export is a SceneError.
    Ref<Container> makeSymbol(std::string_view exportName) const;

    bool exportsFont(std::string_view exportName) const;

private:
    std::shared_ptr<const MovieData> m_data;
    std::shared_ptr<Timelines> m_timelines;
    std::shared_ptr<Fonts> m_fonts;
};

}
