/*
 * Keeps the last tapped tiles in one stored object: a text for the category, and two JSON arrays,
 * one indexed by category frame and one by list number. Reads from the arrays check the type of
 * what they find and give nothing when it does not fit.
 */
#include "screens/RememberedTiles.h"

#include "core/PlatformAccess.h"

#include <nlohmann/json.hpp>

namespace plinkwood::RememberedTiles {

namespace {

using nlohmann::json;

constexpr auto categoryKey = "selectedBtnName";
constexpr auto subCategoriesKey = "catArr";
constexpr auto gamesKey = "Arr";

StoredObject& record()
{
    return storedObject("selectedGameSharedObject");
}

json entry(std::string_view key, int index)
{
    const json& entries = record().json(key);
    // An index outside the array gives a null value, which the callers' type checks turn into
    // nothing remembered.
    return entries.is_array() && index >= 0 && index < std::ssize(entries) ? entries[index] : json();
}

void setEntry(std::string_view key, int index, json value)
{
    json entries = record().json(key);
    if (!entries.is_array())
        entries = json::array();
    // Writing past the end fills the gap with nulls: index 3 in an empty array leaves 0 to 2 null,
    // and those read as not remembered.
    entries[index] = std::move(value);
    record().setJson(key, std::move(entries));
    record().flush();
}

}

std::optional<std::string> category()
{
    const auto name = record().text(categoryKey);
    // An empty name counts as none, just as a missing one does.
    return name == "" ? std::nullopt : name;
}

void setCategory(const std::string& tileName)
{
    record().setText(categoryKey, tileName);
    record().flush();
}

std::optional<std::string> subCategory(int categoryFrame)
{
    const json name = entry(subCategoriesKey, categoryFrame);
    return name.is_string() ? std::optional(name.get<std::string>()) : std::nullopt;
}

void setSubCategory(int categoryFrame, const std::string& tileName)
{
    setEntry(subCategoriesKey, categoryFrame, tileName);
}

std::optional<int> game(int list)
{
    const json number = entry(gamesKey, list);
    return number.is_number_integer() ? std::optional(number.get<int>()) : std::nullopt;
}

void setGame(int list, int game)
{
    setEntry(gamesKey, list, game);
}

}
