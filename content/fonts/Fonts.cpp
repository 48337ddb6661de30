#include "fonts/Fonts.h"

#include "fonts/Subset.h"
#include "pipeline/Folders.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <movie_generated.h>

namespace content {

namespace {

enum class Script { Rounded, Extended, Chinese, Japanese, Korean, Thai };

// The app asks for a font by its export name and its family; `face` is the openly licensed one that stands for it.
struct Font {
    std::string exportName;
    std::string family;
    Script script;
    Face face;
};

Script scriptOf(std::string_view language)
{
    constexpr std::array extended = {"ru", "el", "sr", "vi", "pl", "bl", "ro", "az", "kz"};
    if (std::ranges::find(extended, language) != extended.end())
        return Script::Extended;
    if (language == "zh")
        return Script::Chinese;
    if (language == "jp")
        return Script::Japanese;
    if (language == "ko")
        return Script::Korean;
    if (language == "th")
        return Script::Thai;
    return Script::Rounded;
}

// The app sets every text in bold, so all of these are bold faces and none is thickened artificially.
std::vector<Font> allFonts()
{
    const std::string packages = packagesFolder() + "/@expo-google-fonts";
    const std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    const Face nunitoExtraBold{packages + "/nunito/800ExtraBold/Nunito_800ExtraBold.ttf"};
    const Face nunitoBold{packages + "/nunito/700Bold/Nunito_700Bold.ttf"};
    const Face thai{packages + "/noto-sans-thai/800ExtraBold/NotoSansThai_800ExtraBold.ttf"};
    const Face roboto{"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf"};
    const Face japanese{cjk, 0};
    const Face korean{cjk, 1};
    const Face chinese{cjk, 2};

    return {
        {"Linotte_Bold", "Linotte-Bold", Script::Rounded, nunitoExtraBold},
        {"Linotte_SemiBold", "Linotte-SemiBold", Script::Rounded, nunitoBold},
        {"RobotoBold", "Roboto Bold", Script::Extended, roboto},
        {"MaShanZhengRegularFont", "Ma Shan Zheng Regular", Script::Chinese, chinese},
        {"NotoSansSCExtraBold", "Noto Sans SC ExtraBold", Script::Chinese, chinese},
        {"NotoSansJPFont", "Noto Sans JP Regular", Script::Japanese, japanese},
        {"NotoSansKRExtraBold", "Noto Sans KR ExtraBold", Script::Korean, korean},
        {"NotoSansThaiExtraBold", "Noto Sans Thai ExtraBold", Script::Thai, thai},
    };
}

// The intro keeps the label of its skip button in code. These are the ones that go beyond ASCII.
std::vector<LocalisedText> skipLabels()
{
    return {
        {"de", "skip", "Überspringen"},
        {"sv", "skip", "Hoppa över"},
        {"th", "skip", "ข้าม"},
        {"jp", "skip", "スキップ"},
        {"vi", "skip", "Bỏ qua"},
    };
}

// The settings page lists every language by its name, set in the face of the language in use, so every face draws
// these. They are kept in code, and these are the ones that go beyond ASCII.
constexpr std::string_view everyLanguage = "every language";

std::vector<LocalisedText> languageNames()
{
    const std::string language(everyLanguage);
    return {
        {language, "language list", "Español"},
        {language, "language list", "Français"},
        {language, "language list", "Português"},
    };
}

auto writeFont(flatbuffers::FlatBufferBuilder& builder, const Font& font, std::vector<LocalisedText> texts)
{
    std::erase_if(texts, [&](const LocalisedText& text) {
        return text.language != everyLanguage && scriptOf(text.language) != font.script;
    });
    const Bytes file = subset(font.face, texts);
    const std::vector<std::uint8_t> data(file.begin(), file.end());
    return movie::CreateFontDirect(builder, font.exportName.c_str(), font.family.c_str(), &data);
}

Bytes writeMovie(const std::vector<Font>& fonts, const std::vector<LocalisedText>& texts)
{
    flatbuffers::FlatBufferBuilder builder;
    std::vector<flatbuffers::Offset<movie::Font>> written;
    for (const Font& font : fonts)
        written.push_back(writeFont(builder, font, texts));

    const std::vector emptyRoot{movie::CreateSymbol(builder, movie::Content::Clip, movie::CreateClip(builder).Union())};
    movie::FinishMovieBuffer(builder, movie::CreateMovieDirect(builder, &emptyRoot, 0, &written));
    return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}

// A face is known by its size, which spares every build from reading tens of megabytes.
std::string keyOf(const std::vector<Font>& fonts, const std::vector<LocalisedText>& texts)
{
    std::string inputs;
    for (const Font& font : fonts)
        inputs += std::to_string(std::filesystem::file_size(font.face.path)) + '\n';
    for (const LocalisedText& text : texts)
        inputs += text.language + ' ' + text.text + '\n';
    return digest(inputs);
}

}

void addFonts(Jobs& jobs)
{
    const auto fonts = allFonts();
    auto texts = readTexts();
    std::ranges::copy(skipLabels(), std::back_inserter(texts));
    std::ranges::copy(languageNames(), std::back_inserter(texts));
    jobs.add("AppSWFs/loadFontsNew.movie", keyOf(fonts, texts), [fonts, texts] { return writeMovie(fonts, texts); });
}

}
