#pragma once

#include "kit/Clip.h"

namespace content {

// Library symbols, by the name under which the app makes them.
using Exports = std::map<std::string, Symbol>;

// The bytes of a .movie file. Equal paths, shapes and clips are stored once.
std::string writeMovie(const Clip& root, const Exports& = {});

// A movie whose root holds one named child, at the origin.
std::string writeMovie(std::string childName, Symbol child);

}
