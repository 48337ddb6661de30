/*
 * Flattens three hand-written JSON files into one list of language, key and text. TitleText.json
 * nests languages under keys, inside sections whose names are dropped; the other two nest keys
 * under languages, so each shape has its own loop. Nothing is merged: a repeated text stays in
 * twice.
 */
#include "fonts/Texts.h"

#include "pipeline/Files.h"
#include "pipeline/Folders.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace content {

namespace {

nlohmann::json parse(const std::string& fileName)
{
    try {
        return nlohmann::json::parse(readFile(handWrittenFolder() + "/" + fileName));
    } catch (const nlohmann::json::exception& error) {
        // The parser's message does not say which file it was reading, so the name goes in front.
        throw std::runtime_error(fileName + ": " + error.what());
    }
}

void addByKey(std::vector<LocalisedText>& texts, const nlohmann::json& keys)
{
    for (const auto& [key, languages] : keys.items()) {
        for (const auto& [language, text] : languages.items())
            texts.push_back({language, key, text.get<std::string>()});
    }
}

void addByLanguage(std::vector<LocalisedText>& texts, const nlohmann::json& languages)
{
    for (const auto& [language, keys] : languages.items()) {
        for (const auto& [key, text] : keys.items())
            texts.push_back({language, key, text.get<std::string>()});
    }
}

}

std::vector<LocalisedText> readTexts()
{
    std::vector<LocalisedText> texts;
    for (const auto& section : parse("TitleText.json"))
        addByKey(texts, section);
    addByLanguage(texts, parse("Localisation_PopUp.json"));
    addByLanguage(texts, parse("OnBoardingCloudText.json"));
    return texts;
}

}
