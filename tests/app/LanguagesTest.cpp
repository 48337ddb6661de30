/*
 * Goes through the app's screens in every available language and checks that the texts are large
 * enough, fit their boxes and need no glyph from another face. The language number is written to
 * the storage before the app starts, so a test builds a new Visitor for it. The tests bring up one
 * screen after another and pass its nodes to expectReadable, which searches them for text fields.
 */
#include "core/Languages.h"
#include "app/Preparations.h"
#include "app/Visitor.h"
#include "core/activities_MainDoc.h"
#include "runtime/TextField.h"
#include "screens/Categories.h"

#include <gmock/gmock.h>

namespace plinkwood {

namespace {

// The height of an em on the stage, which is 720 high.
constexpr double smallestReadableSize = 18;
constexpr double smallestCaptionSize = 22;

// Chooses the rules for a text field. ForParents passes over empty fields and asks for a size of
// 18; TileCaptions counts an empty field as a failure and asks for 22.
enum class Texts { ForParents, TileCaptions };

// Walks down through all containers and judges the text fields it meets; other nodes pass
// unjudged.
void expectReadable(const Node& node, Texts texts = Texts::ForParents)
{
    if (auto* container = node.as<Container>()) {
        for (const auto& child : container->childList())
            expectReadable(*child, texts);
    }
    auto* field = node.as<TextField>();
    bool isCaption = texts == Texts::TileCaptions;
    if (!field || (field->text().empty() && !isCaption))
        return;
    SCOPED_TRACE(field->text());
    EXPECT_FALSE(field->text().empty());
    EXPECT_EQ(field->missingGlyphs(), 0);
    // A letter from another face stands out in a word.
    EXPECT_EQ(field->borrowedGlyphs(), 0);
    EXPECT_LE(field->textWidth(), field->box().width);
    EXPECT_LE(field->textHeight(), field->box().height);
    // The font size is scaled by how much the field is enlarged or shrunk on the stage. Size 36 in
    // a box 50 high that takes up 25 on the stage counts as 18, just enough for parents but too
    // small for a caption.
    EXPECT_GE(field->format().size * field->stageBounds().height / field->box().height,
        isCaption ? smallestCaptionSize : smallestReadableSize);
}

class EveryLanguage : public testing::TestWithParam<int> {
protected:
    SessionOptions options(double dpi) const
    {
        return {.size = {960, 720}, .dpi = dpi, .prepare = [](Runtime&, Platform& platform) {
                    platform.storage.open("setlanguageSharedObject").setInteger("setlang", GetParam());
                }};
    }
};

TEST_P(EveryLanguage, FitsTheQuestionnaire)
{
    // The layout depends on the dpi and the wording on the gender, so all four pairs are needed to
    // see every text.
    for (auto [dpi, gender] : {std::pair{96, "girl"}, {96, "boy"}, {400, "girl"}, {400, "boy"}}) {
        Visitor parent(Visitor::FirstRun{}, options(dpi));
        expectReadable(parent.stage());
        parent.answer({});
        for (auto word : {gender, "2to4", "Sorting", "Cooking", "Creativity"}) {
            // Read before the answer is given, since answering leaves the page.
            expectReadable(parent.stage());
            parent.answer({word});
        }
        expectReadable(parent.clip("analyse_anim").parent()->require<TextField>("question1"));
        EXPECT_THAT(parent.errors(), testing::IsEmpty());
    }
}

TEST_P(EveryLanguage, FitsThePagesForParentsAndHasItsVoices)
{
    Visitor parent(withIntro(options(96)));
    parent.back();
    parent.wait(100ms);
    expectReadable(parent.stage());
    parent.back();

    parent.openGate("setting");
    expectReadable(parent.stage());
    parent.wait(100ms);
    // The gate was opened without being passed so that its own text could be read; the year now
    // lets the parent through.
    parent.typeYear(1990);
    parent.awaitScreen("SettingScreen");
    parent.tapOn(parent.button("LangdropDownBtn"));
    expectReadable(parent.stage());
    parent.back();

    parent.passGate("RateUsBtn");
    parent.tapOn(parent.clip("star_1"));
    parent.tapOn(parent.clip("submitButton"));
    expectReadable(parent.stage());
    EXPECT_THAT(parent.errors(), testing::IsEmpty());
}

TEST_P(EveryLanguage, FitsTheTilesOfTheMenus)
{
    Visitor child(options(96));
    child.goToCategories();
    expectReadable(child.stage(), Texts::TileCaptions);
    for (int frame = 1; frame <= categoryCount; ++frame) {
        // Asks the app for the screen directly, which spares the way back to the categories
        // between one frame and the next.
        child.runtime().run([&] { theApp().addSubcategoryScreen(frame); });
        ASSERT_TRUE(child.waitUntil([&] { return child.screen() == "SubCategoryScreen"; }));
        expectReadable(child.stage(), Texts::TileCaptions);
    }
    EXPECT_THAT(child.errors(), testing::IsEmpty());
}

// Language numbers start at 1 while the array starts at 0. Range leaves out its end, hence the + 1
// here and the - 1 in the name.
INSTANTIATE_TEST_SUITE_P(
    , EveryLanguage, testing::Range(1, static_cast<int>(availableLanguages.size()) + 1), [](const auto& info) {
        std::string code(availableLanguages[info.param - 1].code);
        // Test names may not contain a hyphen, so a code such as "pt-BR" becomes "ptBR".
        std::erase(code, '-');
        return code;
    });

}

}
