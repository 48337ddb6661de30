#pragma once

#include "kit/MovieWriter.h"

namespace content {

struct Movie {
    Clip root;
    Exports exports;
};

// The reverse of `writeMovie`, but for the rules that only the build knows. Throws when the bytes are no movie.
Movie readMovie(const std::string& bytes);

}
