#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plinkwood {

struct PageBlock {
    std::string text;
    // As the page writes it; empty for plain text.
    std::string link;

    bool operator==(const PageBlock&) const = default;
};

// The paragraphs and links of an HTML page, in reading order. Any input gives a result; what is very long is cut.
std::vector<PageBlock> textOfPage(std::string_view html);

}
