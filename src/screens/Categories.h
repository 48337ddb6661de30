#pragma once

#include <array>
#include <string_view>

namespace plinkwood {

struct Category {
    // Names its frame on a category tile, and keys its title.
    std::string_view label;
    // The number on its tile.
    int gameCount;
    // Of its sub-category screen.
    std::string_view layoutMovie;
    // Counts as remembered until a tile of that screen has been tapped.
    std::string_view defaultTile;
};

inline constexpr int categoryCount = 8;

// Takes the category's frame, 1 to 8; any other number is a SceneError.
const Category& categoryOfFrame(int frame);

// Labels, from left to right.
using CategoryOrder = std::array<std::string_view, categoryCount>;
CategoryOrder categoryOrderFor(std::string_view ageGroup);

}
