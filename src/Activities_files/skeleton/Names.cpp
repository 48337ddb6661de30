/*
 * Builds and takes apart the names of children. The functions that cut text return views into the
 * text they are given, so that text must outlive the result.
 */
#include "Activities_files/skeleton/Names.h"

#include <algorithm>
#include <charconv>

namespace plinkwood {

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string numbered(std::string_view prefix, int number, std::string_view suffix)
{
    return std::string(prefix).append(std::to_string(number)).append(suffix);
}

std::optional<int> numberIn(std::string_view text)
{
    int number = 0;
    // "12" gives 12, while "12a", an empty text and a number too large for an `int` give none.
    auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::string_view textAfter(std::string_view text, std::string_view marker)
{
    auto position = text.find(marker);
    return position == std::string_view::npos ? std::string_view() : text.substr(position + marker.size());
}

std::string_view secondField(std::string_view text, char separator)
{
    std::string_view rest = textAfter(text, {&separator, 1});
    // Without a second separator `find` gives `npos`, and `substr` then keeps all the rest:
    // "obj_7" gives "7".
    return rest.substr(0, rest.find(separator));
}

bool isAmong(std::string_view movieName, std::span<const char* const> names)
{
    return std::ranges::find(names, movieName) != names.end();
}

}
