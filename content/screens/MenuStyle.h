#pragma once

#include "games/Plan.h"
#include "kit/Backdrops.h"
#include "kit/Clip.h"

#include <array>

// What the category screen, the sub-category screens and the game lists have in common.

namespace content {

struct CategoryStyle {
    Category category;
    // Names its frame on a category tile.
    const char* label;
    // Of its sub-category screen.
    const char* movie;
    // Dark enough for white text.
    Color color;
    Backdrop backdrop;
};

// In the order of their frames.
const std::array<CategoryStyle, 8>& categoryStyles();
const CategoryStyle& styleOf(Category);

// Colours for neighbouring tiles, each dark enough for white text.
Color tileColor(int index);

// A tile's body: the shape in its colour, inside a white edge, above a soft shadow.
Art tileBody(const Path& shape, Color);
// A text field that the app fills. It takes two lines where one is too short.
Text caption(Size);

// A row whose origin is its top-left corner. It measures `width` by the stage's height.
Clip emptyRow(double width);
// The bytes of a layout movie: a background around its origin, and a row of tiles.
std::string writeLayout(const Art& background, Clip row);

}
