/*
 * Loads the shipped settings into one JSON document, then lays further files or texts over it. The
 * shipped document fixes which keys exist and what type each has; an overlay can only change
 * values. Reading and parsing failures become a StartError that names the source.
 */
#include "platform/Settings.h"

#include "platform/Files.h"
#include "platform/JsonObject.h"
#include "platform/StartError.h"
#include "runtime/Log.h"

#include <nlohmann/json.hpp>

namespace plinkwood {

using Json = nlohmann::json;

namespace {

std::string readSettings(const std::string& path)
{
    auto text = readFile(path);
    if (!text)
        throw StartError(fmt::format("{}: cannot read the settings", path));
    return *text;
}

Json parseSettings(std::string_view text, std::string_view source)
{
    try {
        return parseJsonObject(text);
    } catch (const JsonError& error) {
        throw StartError(fmt::format("{}: {}", source, error.what()));
    }
}

void layOver(Json& values, const Json& changes, const std::string& group, std::string_view source)
{
    for (const auto& [key, change] : changes.items()) {
        auto value = values.find(key);
        if (value == values.end()) {
            // An unknown key is only warned about and is not added.
            Log::warning("{}: there is no setting \"{}{}\"", source, group, key);
        } else if (std::string_view(value->type_name()) != change.type_name()) {
            // Type names are compared, so whole numbers and fractions are both "number" and may
            // replace each other.
            throw StartError(fmt::format("{}: \"{}{}\" must be a JSON {}", source, group, key, value->type_name()));
        } else if (value->is_object()) {
            // Groups merge key by key, so settings that the overlay leaves out keep their values.
            // The prefix grows on the way down: "os" inside "device" is reported as "device.os".
            layOver(*value, change, group + key + '.', source);
        } else {
            *value = change;
        }
    }
}

Json lookUp(const Json& group, std::string_view key)
{
    auto dot = key.find('.');
    auto value = group.find(key.substr(0, dot));
    if (value == group.end())
        return nullptr;
    // "device.os" finds "device" first and then looks up "os" in it. If a key goes on past a plain
    // value, find gives end() there and the result is null.
    return dot == key.npos ? *value : lookUp(*value, key.substr(dot + 1));
}

}

Settings::Settings(const Folder& applicationFolder)
{
    std::string path = applicationFolder.pathOf("settings.json");
    m_values = std::make_shared<Json>(parseSettings(readSettings(path), path));
}

void Settings::overlayFile(const std::string& path)
{
    overlay(readSettings(path), path);
}

void Settings::overlay(std::string_view jsonText, std::string_view source)
{
    // Changes go into a copy that replaces the old values only at the end, so an overlay that
    // throws halfway changes nothing.
    auto values = std::make_shared<Json>(*m_values);
    layOver(*values, parseSettings(jsonText, source), "", source);
    m_values = std::move(values);
}

std::string Settings::text(std::string_view key) const
{
    Json value = lookUp(*m_values, key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

double Settings::number(std::string_view key) const
{
    Json value = lookUp(*m_values, key);
    return value.is_number() ? value.get<double>() : 0;
}

}
