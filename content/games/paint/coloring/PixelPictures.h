#pragma once

#include "kit/Palette.h"

#include <string_view>
#include <vector>

namespace content {

struct PixelPicture {
    // As the vocabulary has it.
    std::string_view name;
    // At most 12 by 11 letters, each the key of a colour; a dot is blank.
    std::vector<std::string_view> rows;
};

// The smallest first.
std::vector<PixelPicture> pixelPictures();
Color pixelColor(char key);

}
