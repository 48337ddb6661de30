#pragma once

#include <string>
#include <vector>

namespace content {

// One caption or sentence in one language, as UTF-8.
struct LocalisedText {
    std::string language;
    std::string key;
    std::string text;
};

// Every text of the hand-written text files. Throws when a file is missing or malformed.
std::vector<LocalisedText> readTexts();

}
