/*
 * Translates between the three ways to name a language: the system's tag, the app's code and the
 * position in the table. The irregular codes are read in both directions, from tag to code by
 * codeFor and from code to tag by systemTagOf, so one entry serves both. Fonts are chosen by the
 * app's code.
 */
#include "core/Languages.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace plinkwood {

const std::array<Language, 42> availableLanguages{{
    {"en-us", "English(US)"},
    {"en-gb", "English(UK)"},
    {"af", "Afrikaans"},
    {"alb", "Albanian"},
    {"az", "Azerbaijani"},
    {"id", "Bahasa Indonesia"},
    {"bl", "Bulgarian"},
    {"ca", "Catalan"},
    {"zh", "Chinese"},
    {"hr", "Croatian"},
    {"cz", "Czech"},
    {"da", "Danish"},
    {"de", "Deutsch"},
    {"nl", "Dutch"},
    {"es", "Español"},
    {"et", "Estonian"},
    {"fl", "Filipino"},
    {"fi", "Finnish"},
    {"fr", "Français"},
    {"el", "Greek"},
    {"hu", "Hungarian"},
    {"it", "Italiano"},
    {"jp", "Japanese"},
    {"kz", "Kazakh"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"ms", "Melayu"},
    {"nb", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Português"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sr", "Serbian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"swh", "Swahili"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"vi", "Vietnamese"},
    {"zu", "Zulu"},
}};

namespace {

// Where the app's code is not how the system's tag begins.
constexpr std::pair<std::string_view, std::string_view> irregularCodes[]{
    {"bg", "bl"}, {"cs", "cz"}, {"fil", "fl"}, {"ja", "jp"}, {"kk", "kz"}, {"sq", "alb"}, {"sw", "swh"}};

// The languages with letters that the rounded default font lacks.
constexpr std::string_view robotoLanguages[]{"ru", "el", "sr", "vi", "pl", "bl", "ro", "az", "kz"};

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    // The unsigned char matters, since tolower is undefined for the negative values that a plain
    // char can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

// The irregular beginnings must be tried before the cut to two letters: "fil-PH" gives "fl", while
// the cut alone would give "fi", which is Finnish. "pt-BR" matches none of them and becomes "pt".
std::string codeFor(std::string_view tag)
{
    // Five characters keep the region, as English has two entries: "en-GB" becomes "en-gb".
    if (tag.find("en") != tag.npos)
        return lowerCase(tag.substr(0, 5));
    for (auto [beginning, code] : irregularCodes) {
        if (tag.starts_with(beginning))
            return std::string(code);
    }
    return lowerCase(tag.substr(0, 2));
}

}

int languagePositionFor(std::string_view systemTag)
{
    auto found = std::ranges::find(availableLanguages, codeFor(systemTag), &Language::code);
    // The index counts from 0 and the position from 1, so "de-DE" is found at 12 and gives 13.
    // "en-AU" becomes "en-au", which the table lacks, and gives 1, the place of "en-us".
    return found == availableLanguages.end() ? 1 : static_cast<int>(found - availableLanguages.begin()) + 1;
}

std::string systemTagOf(std::string_view code)
{
    if (isEnglish(code)) {
        std::string tag(code);
        std::ranges::transform(tag, tag.begin(), [](unsigned char letter) { return std::toupper(letter); });
        // Only the part after the hyphen is taken from the upper-case copy: "en-gb" turns into
        // "EN-GB", of which "GB" is kept.
        return "en-" + tag.substr(3);
    }
    for (auto [beginning, irregular] : irregularCodes) {
        if (code == irregular)
            return std::string(beginning);
    }
    return std::string(code);
}

bool isEnglish(std::string_view code)
{
    return code.starts_with("en-");
}

LanguageFont fontFor(std::string_view code)
{
    if (code == "ko")
        return {"Noto Sans KR ExtraBold", "NotoSansKRExtraBold"};
    if (code == "zh")
        return {"Ma Shan Zheng Regular", "MaShanZhengRegularFont"};
    if (code == "th")
        return {"Noto Sans Thai ExtraBold", "NotoSansThaiExtraBold"};
    if (code == "jp")
        return {"Noto Sans JP Regular", "NotoSansJPFont"};
    // The list holds the app's codes, so Kazakh is matched as "kz" and not as "kk".
    if (std::ranges::count(robotoLanguages, code) > 0)
        return {"Roboto Bold", "RobotoBold"};
    return {"Linotte-Bold", "Linotte_Bold"};
}

}
