#pragma once

#include <map>
#include <string>
#include <string_view>

namespace plinkwood {

// The texts of one shipped JSON file, by key and language.
class TextFile {
public:
    static constexpr std::string_view fallbackLanguage = "en-us";

    // How the file nests its objects.
    enum class Order { KeyThenLanguage, LanguageThenKey };

    TextFile() = default;
    // A file that cannot be read is logged, and has no texts.
    TextFile(std::string_view fileName, Order);

    // A key inside a section is written "section/key". Falls back to American English, and then to the empty text.
    std::string text(std::string_view key, std::string_view language) const;
    // Whether the language itself has the text, without falling back.
    bool has(std::string_view key, std::string_view language) const;

private:
    std::string pointerTo(std::string_view key, std::string_view language) const;

    Order m_order = Order::KeyThenLanguage;
    // By JSON pointer.
    std::map<std::string, std::string> m_texts;
};

}
