/*
 * Parses text into a JSON object, checking the depth while the parser runs, and turns the
 * library's own exceptions into a JsonError.
 */
#include "platform/JsonObject.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace plinkwood {

using Json = nlohmann::json;

namespace {

// Copying, comparing and writing a value all recurse.
bool limitDepth(int depth, Json::parse_event_t, Json&)
{
    constexpr int deepest = 32;
    if (depth > deepest)
        throw JsonError("nested too deeply");
    // True keeps the parsed value. False would drop it without an error, so excess depth throws
    // instead.
    return true;
}

}

Json parseJsonObject(std::string_view text)
{
    try {
        Json value = Json::parse(text, limitDepth);
        if (!value.is_object())
            throw JsonError("not a JSON object");
        return value;
    } catch (const Json::parse_error& error) {
        throw JsonError(fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const Json::out_of_range&) {
        // A number such as 1e999, which overflows a double, ends here.
        throw JsonError("a number is too large");
    }
}

}
