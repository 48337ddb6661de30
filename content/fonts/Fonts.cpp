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

/// The app asks for a font by its export name and its family; `face` is the openly licensed one that stands for it.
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
    std::string const packages = packagesFolder() + "/@expo-google-fonts";
    std::string const cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    Face const nunitoExtraBold{packages + "/nunito/800ExtraBold/Nunito_800ExtraBold.ttf"};
    Face const nunitoBold{packages + "/nunito/700Bold/Nunito_700Bold.ttf"};
    Face const thai{packages + "/noto-sans-thai/800ExtraBold/NotoSansThai_800ExtraBold.ttf"};
    Face const roboto{"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf"};
    Face const japanese{cjk, 0};
    Face const korean{cjk, 1};
    Face const chinese{cjk, 2};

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

auto writeFont(flatbuffers::FlatBufferBuilder& builder, Font const& font, std::vector<LocalisedText> texts)
{
    std::erase_if(texts, [&](LocalisedText const& text) { return scriptOf(text.language) != font.script; });
    Bytes const file = subset(font.face, texts);
    std::vector<std::uint8_t> const data(file.begin(), file.end());
    return movie::CreateFontDirect(builder, font.exportName.c_str(), font.family.c_str(), &data);
}

Bytes writeMovie(std::vector<Font> const& fonts, std::vector<LocalisedText> const& texts)
{
    flatbuffers::FlatBufferBuilder builder;
    std::vector<flatbuffers::Offset<movie::Font>> written;
    for (Font const& font : fonts)
        written.push_back(writeFont(builder, font, texts));

    std::vector const emptyRoot{movie::CreateSymbol(builder, movie::Content::Clip, movie::CreateClip(builder).Union())};
    movie::FinishMovieBuffer(builder, movie::CreateMovieDirect(builder, &emptyRoot, 0, &written));
    return {reinterpret_cast<char const*>(builder.GetBufferPointer()), builder.GetSize()};
}

// A face is known by its size, which spares every build from reading tens of megabytes.
std::string keyOf(std::vector<Font> const& fonts, std::vector<LocalisedText> const& texts)
{
    std::string inputs;
    for (Font const& font : fonts)
        inputs += std::to_string(std::filesystem::file_size(font.face.path)) + '\n';
    for (LocalisedText const& text : texts)
        inputs += text.language + ' ' + text.text + '\n';
    return digest(inputs);
}

}

void addFonts(Jobs& jobs)
{
    auto const fonts = allFonts();
    auto texts = readTexts();
    std::ranges::copy(skipLabels(), std::back_inserter(texts));
    jobs.add("AppSWFs/loadFontsNew.movie", keyOf(fonts, texts), [fonts, texts] { return writeMovie(fonts, texts); });
}

}
