#pragma once

#include <array>
#include <string>
#include <string_view>

namespace plinkwood {

struct Category {
    // Names its frame on a category tile, and keys its title.
    std::string_view label;
    // Of its sub-category screen.
    std::string_view layoutMovie;

    // The number on its tile: how many of the lists that the catalogue gives the category have a game to play.
    int gameCount() const;
    // The tile of its first list, which counts as remembered until a tile of that screen has been tapped.
    std::string defaultTile() const;
};

inline constexpr int categoryCount = 8;

// Takes the category's frame, 1 to 8; any other number is a SceneError.
const Category& categoryOfFrame(int frame);

// Labels, from left to right.
using CategoryOrder = std::array<std::string_view, categoryCount>;
CategoryOrder categoryOrderFor(std::string_view ageGroup);

}
