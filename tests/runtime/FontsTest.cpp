/*
 * Measures text laid out by a set of fonts that each test fills from font files on disk. SetUp
 * registers one regular face as "Plain", and the tests add Thai, heavy or damaged faces to the
 * same set or replace the set outright. Some ask the set for a layout directly and judge its size
 * and outlines; others go through a TextField that shares the set, so a font added later has to
 * show in a field made earlier.
 */
#include "runtime/Drawing.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <fstream>

namespace plinkwood {
namespace {

constexpr auto regularFace = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
constexpr auto heavyFace = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf";
constexpr auto thaiFace = NPM_PACKAGES "/@expo-google-fonts/noto-sans-thai/400Regular/NotoSansThai_400Regular.ttf";
constexpr auto thaiWords = "เด็กชอบเล่นเกมกับเพื่อน";

// A file that can't be opened gives an empty vector. The font set refuses empty data, so a missing
// regular face stops each test in SetUp.
std::vector<std::uint8_t> read(const std::string& face)
{
    std::ifstream file(face, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class FontsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fonts->add("Plain", read(regularFace))); }

    // The width of 400 is what the alignment test counts on: centred ink lies around 200 and
    // right-aligned ink ends near 400.
    Fonts::Layout layOut(std::string_view text, TextFormat format = {"Plain"})
    {
        return fonts->layOut(text, format, 400, Fonts::Wrap::No);
    }

    std::shared_ptr<Fonts> fonts = std::make_shared<Fonts>();
};

TEST_F(FontsTest, MeasuresInProportionToTheSizeAndAligns)
{
    // Roboto's H advances by 0.713 em and is 0.711 em high; its lines are 1.172 em apart.
    for (double size : {7.5, 100.0}) {
        // The small size would reveal advances rounded to whole pixels: at 7.5 the slack of 0.005
        // em is under 0.04 units.
        const auto layout = layOut("HH", {"Plain", size});
        EXPECT_NEAR(layout.size.width / size, 2 * 0.713, 0.005);
        EXPECT_NEAR(layout.size.height / size, 1.172, 0.03);
        EXPECT_NEAR(layout.outlines->bounds().height / size, 0.711, 0.005);
    }

    const auto inkOf
        = [&](TextFormat::Align align) { return layOut("HH", {.font = "Plain", .align = align}).outlines->bounds(); };
    EXPECT_NEAR(inkOf(TextFormat::Align::Left).x, 0, 3);
    EXPECT_NEAR(inkOf(TextFormat::Align::Centre).centre().x, 200, 1);
    EXPECT_NEAR(inkOf(TextFormat::Align::Right).right(), 400, 3);
}

TEST_F(FontsTest, WrapsAtWordsEvenInThaiWhichHasNoSpaces)
{
    ASSERT_TRUE(fonts->add("Thai", read(thaiFace)));
    for (const auto& [font, text] : {std::pair{"Plain", "Three little ducks went out"}, {"Thai", thaiWords}}) {
        const auto field = make<TextField>(fonts, Size{120, 30});
        field->setFormat({font});
        field->setText(text);
        // Taken before wrapping, this is the height of one line, so more than 1.9 times as much
        // means at least two lines.
        const double lineHeight = field->textHeight();
        EXPECT_GT(field->textWidth(), 120);

        field->setWrap(Fonts::Wrap::AtWords);
        EXPECT_LE(field->textWidth(), 120);
        EXPECT_GT(field->textHeight(), 1.9 * lineHeight);
        EXPECT_EQ(field->height(), 30);
    }
}

TEST_F(FontsTest, TakesMissingGlyphsFromItsOtherFontsButNeverFromTheSystem)
{
    const auto field = make<TextField>(fonts, Size{400, 30});
    field->setFormat({"Plain"});
    field->setText("a กม");
    EXPECT_EQ(field->missingGlyphs(), 2);

    EXPECT_EQ(field->borrowedGlyphs(), 0);

    // The field isn't touched here, yet its two Thai letters must turn from missing to borrowed.
    fonts->add("Thai", read(thaiFace));
    EXPECT_EQ(field->missingGlyphs(), 0);
    EXPECT_EQ(field->borrowedGlyphs(), 2);
    field->setFormat({"Thai"});
    EXPECT_EQ(field->borrowedGlyphs(), 0);
}

TEST_F(FontsTest, EmboldensOnlyAFaceThatIsNotBoldAlready)
{
    ASSERT_TRUE(fonts->add("Heavy Italic 12", read(heavyFace)));
    const auto stemOf = [&](const char* font, bool bold) {
        return layOut("I", {.font = font, .size = 100, .bold = bold}).outlines->bounds().width;
    };
    EXPECT_GT(stemOf("Plain", true), stemOf("Plain", false));
    EXPECT_GT(stemOf("Heavy Italic 12", false), stemOf("Plain", true));
    EXPECT_EQ(stemOf("Heavy Italic 12", true), stemOf("Heavy Italic 12", false));
}

TEST_F(FontsTest, ALaterSetOfFontsKnowsNothingOfAnEarlierOne)
{
    const double regularWidth = layOut("little").size.width;
    fonts = std::make_shared<Fonts>();
    EXPECT_EQ(layOut("little").missingGlyphs, 6);

    // The same name now stands for a heavier face. A width remembered from the first set would
    // come out equal, not greater.
    fonts->add("Plain", read(heavyFace));
    EXPECT_GT(layOut("little").size.width, regularWidth);
}

TEST_F(FontsTest, SurvivesRubbish)
{
    auto font = read(heavyFace);
    EXPECT_FALSE(fonts->add("Empty", {}));
    EXPECT_FALSE(fonts->add("Headless", std::span(font).subspan(100)));
    fonts->add("Cut", std::span(font).first(font.size() / 2));
    // Starting at byte 2000 spares the header and table directory, so the damage lands in the
    // tables' contents. Whether such a font is accepted is left open; laying text out with it must
    // still give outlines.
    for (std::size_t index = 2000; index < font.size(); index += 37)
        font[index] ^= 0x5a;
    fonts->add("Damaged", font);

    for (const char* family : {"Empty", "Cut", "Damaged", ""})
        EXPECT_TRUE(layOut("Hello", {family}).outlines);
    // Neither byte is valid UTF-8 here: 0xff can't occur at all, and 0xc3 needs a continuation
    // byte, which z is not. The bad bytes must take up room of their own.
    EXPECT_GT(layOut("a\xff\xc3z").size.width, layOut("az").size.width);
}

}
}
