/*
 * Checks the feed's file names and turns its number texts into usable values, with a fallback for
 * a bad icon size.
 */
#include "promotion/MoreAppsEntry.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace plinkwood {

namespace {

using namespace std::string_view_literals;

constexpr double fallbackHeightFraction = 0.15;
constexpr auto whiteSpace = " \t\r\n";

}

bool MoreAppsEntry::hasPlainName() const
{
    // The sv suffix keeps the null character in the set; a plain C string would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

double MoreAppsEntry::heightFraction() const
{
    double fraction = feedNumber(scale);
    // Not-a-number fails both comparisons, so "abc", "" and "15" all give 0.15, while "0.2" stays
    // 0.2.
    return fraction > 0 && fraction <= 1 ? fraction : fallbackHeightFraction;
}

double feedNumber(std::string_view text)
{
    auto first = text.find_first_not_of(whiteSpace);
    if (first == text.npos)
        return 0;
    const char* end = text.data() + text.find_last_not_of(whiteSpace) + 1;

    double number = 0;
    auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // Rejects trailing text such as "0.2x", and "inf", which from_chars accepts.
    bool isNumber = error == std::errc() && stop == end && std::isfinite(number);
    return isNumber ? number : std::numeric_limits<double>::quiet_NaN();
}

}
