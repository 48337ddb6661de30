#pragma once

#include <array>
#include <string>
#include <string_view>

namespace plinkwood {

struct Language {
    // The app's own code, which text files and voice files go by.
    std::string_view code;
    // As the settings list shows it.
    std::string_view name;
};

// Stored positions count from 1 in this order, so it must never change.
extern const std::array<Language, 42> availableLanguages;

// The position of the language for a system tag such as "pt-BR"; American English when there is none.
int languagePositionFor(std::string_view systemTag);

// The tag of the language as the system and ICU write it, such as "cs" for "cz" and "en-GB" for "en-gb".
std::string systemTagOf(std::string_view languageCode);

// American or British.
bool isEnglish(std::string_view languageCode);

struct LanguageFont {
    std::string_view name;
    std::string_view exportName;
};

LanguageFont fontFor(std::string_view languageCode);

}
