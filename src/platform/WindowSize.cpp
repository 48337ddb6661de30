/*
 * Splits a size at its first "x" and accepts it only when both sides are whole numbers within the
 * limits.
 */
#include "platform/WindowSize.h"

#include "platform/StartError.h"

#include <charconv>
#include <fmt/core.h>

namespace plinkwood {

namespace {

constexpr int shortestSide = 120;
constexpr int longestSide = 8192;

std::optional<double> parseSide(std::string_view text)
{
    int side = 0;
    auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // Trailing characters, as in "720px", are refused. When no number can be read or it overflows
    // an int, side stays 0 and fails the lower limit.
    if (end != text.end() || side < shortestSide || side > longestSide)
        return std::nullopt;
    return side;
}

}

Size parseWindowSize(const std::string& text)
{
    // In "1280x720x2" the second part is "720x2", which parseSide refuses.
    if (auto cross = text.find('x'); cross != text.npos) {
        auto width = parseSide(text.substr(0, cross));
        auto height = parseSide(text.substr(cross + 1));
        if (width && height)
            return {*width, *height};
    }
    throw StartError(fmt::format(
        "\"{}\" is not a size such as 1280x720, with sides from {} to {}", text, shortestSide, longestSide));
}

}
