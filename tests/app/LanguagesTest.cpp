#include "core/Languages.h"
#include "Visitor.h"
#include "core/activities_MainDoc.h"
#include "runtime/TextField.h"
#include "screens/Categories.h"

#include <gmock/gmock.h>

namespace plinkwood {

namespace {

// The height of an em on the stage, which is 720 high.
constexpr double smallestReadableSize = 18;

void expectReadable(const Node& node)
{
    if (auto* container = node.as<Container>()) {
        for (const auto& child : container->childList())
            expectReadable(*child);
    }
    auto* field = node.as<TextField>();
    if (!field || field->text().empty())
        return;
    SCOPED_TRACE(field->text());
    EXPECT_EQ(field->missingGlyphs(), 0);
    EXPECT_LE(field->textWidth(), field->box().width);
    EXPECT_LE(field->textHeight(), field->box().height);
    EXPECT_GE(field->format().size * field->stageBounds().height / field->box().height, smallestReadableSize);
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
    for (auto [dpi, gender] : {std::pair{96, "girl"}, {96, "boy"}, {400, "girl"}, {400, "boy"}}) {
        Visitor parent(Visitor::FirstRun{}, options(dpi));
        expectReadable(parent.stage());
        parent.answer({});
        for (auto word : {gender, "2to4", "Sorting", "Cooking", "Creativity"}) {
            expectReadable(parent.stage());
            parent.answer({word});
        }
        expectReadable(parent.clip("analyse_anim").parent()->require<TextField>("question1"));
        EXPECT_THAT(parent.errors(), testing::IsEmpty());
    }
}

TEST_P(EveryLanguage, FitsThePagesForParentsAndHasItsVoices)
{
    SessionOptions withIntro = options(96);
    withIntro.prepare = [prepare = withIntro.prepare](Runtime& runtime, Platform& platform) {
        prepare(runtime, platform);
        platform.storage.open("UMPStatus").setFlag("status", true);
    };
    Visitor parent(withIntro);
    parent.back();
    parent.wait(100ms);
    expectReadable(parent.stage());
    parent.back();

    parent.openGate("setting");
    expectReadable(parent.stage());
    parent.wait(100ms);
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
    expectReadable(child.stage());
    for (int frame = 1; frame <= categoryCount; ++frame) {
        child.runtime().run([&] { activities_MainDoc::getInstance().addSubcategoryScreen(frame); });
        ASSERT_TRUE(child.waitUntil([&] { return child.screen() == "SubCategoryScreen"; }));
        expectReadable(child.stage());
    }
}

INSTANTIATE_TEST_SUITE_P(
    , EveryLanguage, testing::Range(1, static_cast<int>(availableLanguages.size()) + 1), [](const auto& info) {
        std::string code(availableLanguages[info.param - 1].code);
        std::erase(code, '-');
        return code;
    });

}

}
