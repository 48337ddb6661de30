#pragma once

#include <string>
#include <vector>

namespace plinkwood {

// A movie that the app ships, with the names of the children and library symbols that its code builds from, for the
// check at start: a movie without one of them is not the one the code was written for.
struct MovieParts {
    std::string path;
    std::vector<std::string> children;
    std::vector<std::string> exports = {};
};

}
