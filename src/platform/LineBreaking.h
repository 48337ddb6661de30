#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plinkwood {

// How wide a piece of text is set, in any unit.
using TextWidth = std::function<double(std::string_view)>;

// Breaks text into lines no wider than `width` at its spaces alone, so that a path or a name is never split: a word
// too wide for any line has a line of its own, as wide as it is.
std::vector<std::string> breakAtSpaces(std::string_view text, double width, const TextWidth&);

// The text, or as much of its beginning and its end as fits around a "…" that stands for its middle.
std::string cutInTheMiddle(std::string_view text, double width, const TextWidth&);

}
