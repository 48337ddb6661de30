#pragma once

#include "kit/Art.h"

#include <string_view>
#include <vector>

// One line of UTF-8 text as outlines in Nunito, for numbers and logos; texts that are translated need a text field.
// `height` is that of a capital or a digit. A character that the face lacks throws std::runtime_error.

namespace content {

enum class Weight { Bold, ExtraBold, Black };

// Centred on the origin: across by its ink, down by the height of a capital.
Path textPath(std::string_view text, double height, Weight = Weight::Black);
Art lettering(std::string_view text, double height, Paint = palette::ink, Weight = Weight::Black);
// The same as `textPath`, but one path for each character, to colour or move them one by one.
std::vector<Path> letterPaths(std::string_view text, double height, Weight = Weight::Black);

}
