#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace plinkwood {

// For a rule that holds in several games, known by their whole names.
inline bool isAmong(std::string_view movieName, std::span<const char* const> names)
{
    return std::ranges::find(names, movieName) != names.end();
}

}
