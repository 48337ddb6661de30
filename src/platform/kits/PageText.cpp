#include "platform/kits/PageText.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <sstream>

// Few pages are well-formed XML, so the page is cut at its tags here, and only single tags and texts go to the parser.

namespace plinkwood {

namespace {

// In bytes. A page is read and laid out on the app's thread, and no more of it would fit on the screen.
constexpr std::size_t longestPage = 256 * 1024;
constexpr std::size_t longestBlock = 1000;

constexpr std::array inlineTags{"b", "i", "u", "em", "strong", "span", "small", "img"};
constexpr std::array unseenTags{"script", "style", "title"};

bool isAmong(std::string_view name, const auto& names)
{
    return std::ranges::find(names, name) != names.end();
}

// In lower case, and with the slash of an end tag.
std::string nameOf(std::string_view tag)
{
    std::string name(tag.substr(0, tag.find_first_of(" \t\r\n/", 1)));
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

std::string hrefOf(std::string_view tag)
{
    pugi::xml_document document;
    // After an error, what was read before it is still there.
    document.load_string(("<" + std::string(tag) + "/>").c_str());
    return document.first_child().attribute("href").value();
}

// With entities decoded and single blanks between the words.
std::string readable(const std::string& source)
{
    pugi::xml_document document;
    document.load_string(("<text>" + source + "</text>").c_str());
    std::istringstream words(document.first_child().text().get());
    std::string text;
    for (std::string word; words >> word;)
        text += text.empty() ? word : " " + word;
    return text.substr(0, longestBlock);
}

// Takes all up to and including the mark off the front, and gives what stood before the mark.
std::string_view takeUntil(std::string_view& rest, std::string_view mark)
{
    auto taken = rest.substr(0, rest.find(mark));
    rest.remove_prefix(std::min(rest.size(), taken.size() + mark.size()));
    return taken;
}

}

std::vector<PageBlock> textOfPage(std::string_view html)
{
    html = html.substr(0, longestPage);
    std::vector<PageBlock> blocks;
    std::string source;
    std::string link;
    auto endBlock = [&] {
        if (auto text = readable(source); !text.empty())
            blocks.push_back({std::move(text), link});
        source.clear();
    };

    while (!html.empty()) {
        source += takeUntil(html, "<");
        if (html.starts_with("!--")) {
            takeUntil(html, "-->");
            continue;
        }
        auto tag = takeUntil(html, ">");
        auto name = nameOf(tag);
        if (isAmong(name, unseenTags))
            takeUntil(html, "</" + std::string(tag.substr(0, name.size())) + ">");
        else if (!isAmong(name.starts_with('/') ? name.substr(1) : name, inlineTags))
            endBlock();

        if (name == "a")
            link = hrefOf(tag);
        else if (name == "/a")
            link.clear();
    }
    endBlock();
    return blocks;
}

}
