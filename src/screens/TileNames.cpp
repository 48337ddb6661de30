/*
 * Reads the number behind a mark in a name; digits end at the first other character.
 */
#include "screens/TileNames.h"

#include <charconv>

namespace plinkwood {

int numberAfter(std::string_view mark, std::string_view name)
{
    int number = 0;
    if (const auto place = name.find(mark); place != std::string_view::npos)
        std::from_chars(name.data() + place + mark.size(), name.data() + name.size(), number);
    return number;
}

}
