/*
 * Parses whole numbers out of names.
 */
#include "core/NumberedNames.h"

#include <charconv>

namespace plinkwood {

int leadingNumber(std::string_view text)
{
    int number = 0;
    // Leaves the 0 in place when no digits come first or the value overflows an int.
    std::from_chars(text.begin(), text.end(), number);
    return number;
}

int numberAfter(std::string_view mark, std::string_view name)
{
    auto place = name.find(mark);
    return place == name.npos ? 0 : leadingNumber(name.substr(place + mark.size()));
}

}
