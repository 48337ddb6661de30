/*
 * Flattens a JSON file into one map from pointer to text, so a lookup only has to build the
 * pointer.
 */
#include "core/TextFile.h"

#include "core/PlatformAccess.h"
#include "platform/JsonObject.h"
#include "runtime/Log.h"

#include <nlohmann/json.hpp>

namespace plinkwood {

TextFile::TextFile(std::string_view fileName, Order order)
    : m_order(order)
{
    nlohmann::json leaves;
    try {
        leaves = parseJsonObject(thePlatform().files.application.read(fileName).value_or("")).flatten();
    } catch (const JsonError& error) {
        Log::error("Cannot read the texts of {}: {}", fileName, error.what());
    }
    for (auto& [pointer, value] : leaves.items()) {
        // Numbers, booleans and nulls are skipped, so a lookup treats them as missing and falls
        // back.
        if (value.is_string())
            m_texts.emplace(pointer, value.get<std::string>());
    }
}

std::string TextFile::text(std::string_view key, std::string_view language) const
{
    for (auto code : {language, fallbackLanguage}) {
        // An entry with an empty text still counts as found and stops the fallback.
        if (auto entry = m_texts.find(pointerTo(key, code)); entry != m_texts.end())
            return entry->second;
    }
    return {};
}

bool TextFile::has(std::string_view key, std::string_view language) const
{
    return m_texts.contains(pointerTo(key, language));
}

std::string TextFile::pointerTo(std::string_view key, std::string_view language) const
{
    // The key "ButtonText/game_txt" in "pl" becomes "/ButtonText/game_txt/pl" or, with the
    // language first, "/pl/ButtonText/game_txt". The slash in the key thus steps into the section.
    return m_order == Order::KeyThenLanguage ? fmt::format("/{}/{}", key, language)
                                             : fmt::format("/{}/{}", language, key);
}

}
