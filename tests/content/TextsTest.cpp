/*
 * Holds the app's texts to two rules: a key is translated into the full set of languages, with
 * named exceptions, and a character that the font cannot draw is refused with its language, key
 * and code point. The first test groups all texts by key; the second feeds single texts to the
 * font subsetter.
 */
#include "fonts/Subset.h"
#include "pipeline/Folders.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace content {
namespace {

TEST(Texts, EveryKeyHasEveryLanguage)
{
    const std::set<std::string> everyLanguage = {"en-us", "en-gb", "af", "alb", "az", "id", "bl", "ca", "zh", "hr",
        "cz", "da", "de", "nl", "es", "et", "fl", "fi", "fr", "el", "hu", "it", "jp", "kz", "ko", "lv", "lt", "ms",
        "nb", "pl", "pt", "ro", "ru", "sr", "sk", "sl", "swh", "sv", "th", "tr", "vi", "zu"};
    const std::set<std::string> english = {"en-us"};
    const std::set<std::string> analyticsKeys = {"question3nn", "question4nn", "question5nn", "question6nn"};

    std::map<std::string, std::set<std::string>> languagesByKey;
    for (const LocalisedText& text : readTexts()) {
        EXPECT_NE(text.text, "") << text.language << ", " << text.key;
        languagesByKey[text.key].insert(text.language);
    }

    // The loop below sees only keys that were read, so a file that was skipped altogether would go
    // unnoticed without this.
    for (const char* oneOfEachFile : {"btn1", "game_txt", "supportTxt", "question1"})
        EXPECT_TRUE(languagesByKey.contains(oneOfEachFile)) << oneOfEachFile;
    for (const auto& [key, languages] : languagesByKey) {
        // Only the languages whose counts take that form hold it; the app's tests know which.
        if (!key.starts_with("game_txt_")) {
            // Comparing whole sets catches a language too many as well as a missing one.
            EXPECT_EQ(languages, analyticsKeys.contains(key) ? english : everyLanguage) << key;
        }
    }
}

TEST(Texts, ACharacterWithoutAGlyphIsRefusedAndNamed)
{
    struct Case {
        LocalisedText text;
        std::string complaint;
    };
    const Case cases[] = {
        {{"cz", "btn5", "Probuď\nje"}, ""},
        {{"jp", "btn27", "1 めいろ"}, "jp, btn27: U+3081"},
        {{"de", "btn59", "Klavier 🎹"}, "de, btn59: U+1F3B9"},
    };
    const Face nunito{packagesFolder() + "/@expo-google-fonts/nunito/700Bold/Nunito_700Bold.ttf"};

    for (const auto& [text, expected] : cases) {
        // Stays empty if nothing is thrown, which is what the first case expects: its line break
        // and its Czech letter are both accepted.
        std::string complaint;
        try {
            subset(nunito, {text});
        } catch (const std::runtime_error& error) {
            complaint = error.what();
        }
        // Compares the part before " of ", which names language, key and character. Of the three
        // kana in the Japanese case, the first is named.
        EXPECT_EQ(complaint.substr(0, complaint.find(" of ")), expected);
    }
}

}
}
