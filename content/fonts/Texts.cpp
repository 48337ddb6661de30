#include "fonts/Texts.h"

#include "pipeline/Files.h"
#include "pipeline/Folders.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace content {

namespace {

nlohmann::json parse(std::string const& fileName)
{
    try {
        return nlohmann::json::parse(readFile(handWrittenFolder() + "/" + fileName));
    } catch (nlohmann::json::exception const& error) {
        throw std::runtime_error(fileName + ": " + error.what());
    }
}

void addByKey(std::vector<LocalisedText>& texts, nlohmann::json const& keys)
{
    for (auto const& [key, languages] : keys.items()) {
        for (auto const& [language, text] : languages.items())
            texts.push_back({language, key, text.get<std::string>()});
    }
}

void addByLanguage(std::vector<LocalisedText>& texts, nlohmann::json const& languages)
{
    for (auto const& [language, keys] : languages.items()) {
        for (auto const& [key, text] : keys.items())
            texts.push_back({language, key, text.get<std::string>()});
    }
}

}

std::vector<LocalisedText> readTexts()
{
    std::vector<LocalisedText> texts;
    for (auto const& section : parse("TitleText.json"))
        addByKey(texts, section);
    addByLanguage(texts, parse("Localisation_PopUp.json"));
    addByLanguage(texts, parse("OnBoardingCloudText.json"));
    return texts;
}

}
