#pragma once

#include "fonts/Texts.h"
#include "pipeline/Files.h"

namespace content {

struct Face {
    std::string path;
    // Which face of a collection file.
    unsigned index = 0;
};

// An OpenType file with only the glyphs of printable ASCII and of `texts`.
// Throws, naming the language, the key and the character, when the face cannot draw one of them.
Bytes subset(const Face&, const std::vector<LocalisedText>& texts);

}
