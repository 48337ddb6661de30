#include "app/Visitor.h"
#include "core/Global.h"
#include "core/activities_MainDoc.h"
#include "platform/kits/Kits.h"
#include "platform/kits/MailComposerKit.h"
#include "platform/kits/ReviewKit.h"
#include "runtime/TextField.h"

#include <gmock/gmock.h>

namespace plinkwood {

namespace {

using namespace testing;
using Kind = Journal::Kind;

constexpr int thisYear = 2026;
constexpr auto withSupportAddress = R"({"support_address": "help@example.org"})";

std::string typed(Visitor& parent)
{
    std::string digits;
    for (Node* field : parent.clip("AnsTxt").children())
        digits += field->as<TextField>()->text();
    return digits;
}

TEST(ParentalGate, LetsThroughThoseFromEighteenToAHundred)
{
    Visitor parent;
    for (auto [age, passes] : {std::pair{-1, false}, {17, false}, {18, true}, {100, true}, {101, false}}) {
        parent.openGate("setting");
        parent.typeYear(thisYear - age);
        parent.wait(3s);
        EXPECT_EQ(parent.screen(), passes ? "SettingScreen" : "Homescreen") << age;
        EXPECT_EQ(parent.popup(), passes ? "" : "ParentalLockPopup") << age;
        parent.back();
        EXPECT_EQ(parent.stage().frameRate(), 60);
    }
    EXPECT_THAT(parent.errors(), IsEmpty());
}

TEST(ParentalGate, ErasesAndStartsAfreshAfterAWrongAnswer)
{
    Visitor parent;
    parent.openGate("setting");
    Container& erase = parent.button("eraseBtn");
    parent.typeYear(7);
    parent.tapOn(erase);
    EXPECT_FALSE(erase.isVisible());

    parent.typeYear(19905);
    EXPECT_EQ(typed(parent), "1990");
    parent.tapOn(erase);
    parent.wait(500ms);
    parent.typeYear(0);
    EXPECT_EQ(typed(parent), "199");
    parent.wait(800ms);
    EXPECT_EQ(typed(parent), "");
    EXPECT_EQ(parent.clip("mc").rotation(), 0);
    EXPECT_THAT(parent.namesOf(Kind::Sound), Contains("AlertSounds/Boing Error.mp3"));

    parent.typeYear(1990);
    parent.awaitScreen("SettingScreen");
}

TEST(ParentalGate, NeverCallsBackOnceItHasClosed)
{
    Visitor parent;
    const std::function<void()> waysOut[]{
        [&] { parent.back(); },
        [&] { parent.tapOn(parent.clip("mc").require<Container>("cancelBtn")); },
        [&] { parent.runtime().run([] { theApp().addHomeScreen(); }); },
    };
    for (auto& leave : waysOut) {
        // In the pause before the check, and during the success animation.
        for (Millis delay : {200ms, 800ms}) {
            parent.openGate("setting");
            parent.typeYear(1990);
            parent.wait(delay);
            leave();
            parent.wait(3s);
            EXPECT_EQ(parent.screen(), "Homescreen");
            EXPECT_EQ(parent.popup(), "");
        }
    }
    EXPECT_THAT(parent.namesOf(Kind::Analytics), Not(Contains("Setting_Btn_Click")));
}

TEST(ParentalGate, ASecondOpeningChangesNothingAndABrokenGateLeavesHomeUsable)
{
    FragileAssets assets;
    Visitor parent(assets.options());
    parent.tapOn(parent.button("setting"));
    parent.runtime().run([&] { theApp().setParentalLock(parent.button("RateUsBtn")); });
    parent.wait(100ms);
    parent.typeYear(1990);
    parent.awaitScreen("SettingScreen");
    parent.back();

    assets.lose("Popups/PopupsSWFs/ParentalGate.movie");
    parent.tapOn(parent.button("setting"));
    parent.wait(100ms);
    EXPECT_EQ(parent.stage().frameRate(), 60);
    parent.goToCategories();
}

TEST(Popups, LetNoTouchThroughAtAnyWidth)
{
    for (double width : {960, 1728}) {
        Visitor parent({.size = {width, 720}, .settings = withSupportAddress});
        Scope probe(parent.runtime());
        probe.on(parent.stage(), Touch::Press, [&](TouchEvent& event) {
            if (parent.screen() != "Homescreen" || !parent.popup().empty())
                ADD_FAILURE() << "A press at " << event.point.x << ", " << event.point.y << " got through";
        });
        auto pressAllOver = [&] {
            for (double x = 0; x < width; x += (width - 1) / 12) {
                for (double y : {1, 50, 430, 719}) {
                    parent.press({x, y});
                    parent.release({0, 360});
                }
            }
        };

        parent.openGate("setting");
        pressAllOver();
        parent.back();
        parent.passGate("setting");
        pressAllOver();
        parent.back();
        parent.passGate("RateUsBtn");
        pressAllOver();
        parent.tapOn(parent.clip("star_1"));
        parent.tapOn(parent.clip("submitButton"));
        parent.wait(1s);
        ASSERT_EQ(parent.popup(), "FeedBackPopup");
        pressAllOver();
    }
}

// Each of these leads out of the app to an address that only the settings give, and shows once it has one.
TEST(Popups, AButtonWithNowhereToGoIsNotShownUntilItsSettingIsMade)
{
    constexpr auto storePage = R"("store_address": "http://127.0.0.1:8000")";
    constexpr auto siblingApp = R"("sibling_package_id": "example.sibling")";
    constexpr auto supportAddress = R"("support_address": "help@example.org")";
    const struct {
        std::string settings;
        bool showsSibling;
        bool showsSupport;
    } cases[]{
        {"", false, false},
        {siblingApp, false, false},
        {storePage, false, false},
        {fmt::format("{}, {}", storePage, siblingApp), true, false},
        {supportAddress, false, true},
        {fmt::format("{}, {}, {}", storePage, siblingApp, supportAddress), true, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.settings);
        Visitor parent({.settings = "{" + test.settings + "}"});
        auto expectLinkAfter = [&](const std::function<void()>& tap) {
            const std::size_t links = parent.namesOf(Kind::Url).size();
            tap();
            EXPECT_THAT(parent.namesOf(Kind::Url), SizeIs(links + 1));
        };

        const Clip* sibling = nullptr;
        try {
            sibling = &parent.clip("MoreAppSc");
        } catch (const std::runtime_error&) {
        }
        ASSERT_EQ(sibling != nullptr, test.showsSibling);
        if (sibling)
            expectLinkAfter([&] { parent.tapOn(sibling->childAt(1)); });

        parent.passGate("setting");
        const auto& supportLine = parent.clip("setting").require<TextField>("supportTxt");
        ASSERT_EQ(supportLine.isVisible(), test.showsSupport);
        if (test.showsSupport)
            expectLinkAfter([&] { parent.tapOn(supportLine); });
        parent.back();

        // Three stars or fewer lead to the feedback pop-up, whose one button is the mail.
        parent.passGate("RateUsBtn");
        parent.tapOn(parent.clip("star_1"));
        parent.tapOn(parent.clip("submitButton"));
        parent.wait(1s);
        ASSERT_EQ(parent.popup(), test.showsSupport ? "FeedBackPopup" : "");
        if (test.showsSupport) {
            expectLinkAfter([&] {
                parent.tapOn(parent.clip("innerbox").require("smileyfeedback"));
                parent.wait(100ms);
                parent.typeYear(1990);
                parent.wait(2s);
            });
        }
        EXPECT_EQ(parent.screen(), "Homescreen");
        EXPECT_THAT(parent.errors(), IsEmpty());
    }
}

TEST(Settings, LanguageAndMusicOutlastARestart)
{
    const auto isMusic = HasSubstr("Instrumental/");
    Visitor parent({.language = "tr"});
    parent.passGate("setting");
    parent.tapOn(parent.button("LangdropDownBtn"));
    EXPECT_NEAR(parent.clip("lang37").stageBounds().y, 90, 1);
    EXPECT_EQ(parent.clip("lang40").currentFrame(), 2);
    parent.tapOn(parent.clip("lang39"));
    EXPECT_EQ(parent.button("LangdropDownBtn").require<TextField>("txt").text(), "Thai");
    EXPECT_EQ(parent.clip("setting").require<TextField>("supportTxt").format().font, "Noto Sans Thai ExtraBold");
    parent.tapOn(parent.button("SoundOnBtn"));
    EXPECT_FALSE(parent.button("SoundOnBtn").isVisible());

    parent.takeEvents();
    parent.tapOn(parent.button("HomeBtn"));
    EXPECT_THAT(parent.takeJourney(), ElementsAre("SettingPage_Closed"));
    EXPECT_EQ(theApp().customFont, "Noto Sans Thai ExtraBold");

    parent.restart();
    parent.awaitScreen("Homescreen");
    EXPECT_EQ(theApp().language, "th");
    EXPECT_THAT(parent.namesOf(Kind::Sound), Not(Contains(isMusic)));
    parent.passGate("setting");
    parent.tapOn(parent.button("SoundOffBtn"));
    EXPECT_THAT(parent.namesOf(Kind::Sound), Contains(isMusic));
    EXPECT_THAT(parent.errors(), IsEmpty());
}

TEST(Settings, DraggingTheListScrollsItAndPicksNothing)
{
    Visitor parent;
    parent.passGate("setting");
    parent.tapOn(parent.button("LangdropDownBtn"));
    const double top = parent.clip("lang1").stageBounds().y;
    parent.press({640, 400});
    for (double y = 380; y >= 160; y -= 20) {
        parent.move({640, y});
        parent.wait(30ms);
    }
    parent.wait(500ms);
    parent.release({640, 160});
    parent.wait(2s);
    EXPECT_EQ(theApp().language, "en-us");
    EXPECT_NEAR(parent.clip("lang1").stageBounds().y, top - 240, 20);
}

TEST(Settings, TheSupportLineOpensAMailThatNamesTheDevice)
{
    const std::pair<const char*, const char*> devices[]{
        {"Android 14", "Device%20Type%20:%20null%0AiOS%20Version%20:%20null%0A"},
        {"iPhone OS 17.4 x86_64", "Device%20Type%20:%20Simulator%0AiOS%20Version%20:%2017.4%0A"},
    };
    for (auto [os, ending] : devices) {
        Visitor parent(
            {.settings = fmt::format(R"({{"support_address": "help@example.org", "device": {{"os": "{}"}}}})", os)});
        parent.passGate("setting");
        parent.tapOn(parent.clip("setting").require<TextField>("supportTxt"));
        EXPECT_THAT(parent.namesOf(Kind::Url),
            ElementsAre(AllOf(StartsWith("mailto:help@example.org?subject=Feedback%20for%20Gumdrop%20%26%20Tumblekit"),
                HasSubstr("IOS&body=Hello,%0A%0A"), EndsWith(ending))));
    }
}

struct CountingReview : ReviewKit {
    bool hasInAppReview() const override { return true; }
    void requestReview() override { ++requests; }

    int requests = 0;
};

struct ScriptedComposer : MailComposerKit {
    bool isAvailable() const override { return true; }
    void compose(const Mail&, OnResult onResult) override { report = onResult; }

    OnResult report;
};

SessionOptions withKits(Kits kits)
{
    return {.settings = withSupportAddress,
        .prepare = [kits](Runtime&, Platform& platform) { platform.kits = std::make_unique<Kits>(kits); }};
}

void rate(Visitor& parent, std::initializer_list<int> stars)
{
    for (int number : stars)
        parent.tapOn(parent.clip("star_" + std::to_string(number)));
    parent.tapOn(parent.clip("submitButton"));
    parent.wait(1s);
}

TEST(RateUs, FourStarsAskForAReviewAndThreeForFeedback)
{
    auto review = std::make_shared<CountingReview>();
    Visitor parent(withKits({.review = review}));
    const int homeChildren = parent.stage().childCount();
    parent.passGate("RateUsBtn");
    rate(parent, {});
    EXPECT_EQ(parent.popup(), "RateUsPopup");
    rate(parent, {2, 4});
    EXPECT_EQ(review->requests, 1);
    EXPECT_EQ(parent.popup(), "");
    EXPECT_EQ(parent.stage().childCount(), homeChildren);

    parent.passGate("RateUsBtn");
    rate(parent, {5, 3});
    EXPECT_EQ(review->requests, 1);
    parent.tapOn(parent.clip("innerbox").require("smileyfeedback"));
    parent.wait(100ms);
    for (auto popup : {"ParentalLockPopup", "FeedBackPopup"}) {
        EXPECT_EQ(parent.popup(), popup);
        parent.back();
    }
    EXPECT_EQ(parent.popup(), "");
    EXPECT_EQ(parent.stage().childCount(), homeChildren);
}

void askForFeedbackMail(Visitor& parent)
{
    parent.passGate("RateUsBtn");
    rate(parent, {1});
    parent.tapOn(parent.clip("innerbox").require("smileyfeedback"));
    parent.wait(100ms);
    parent.typeYear(1990);
    parent.wait(2s);
}

TEST(Feedback, WithoutAComposerTheMailIsALink)
{
    Visitor parent({.settings = withSupportAddress});
    askForFeedbackMail(parent);
    EXPECT_THAT(parent.namesOf(Kind::Url),
        ElementsAre("mailto:help@example.org?subject=Feedback%20for%20Plinkwood(GP-" + Device::getAppVersion()
            + ")&body=Hello,%0A%0AYour%20feedback%20for%20us%20:%0A%0A%0A%0A***DO%20NOT%20EDIT%20BELOW***%0A"
              "Device%20:%20Linux"));
    EXPECT_EQ(parent.popup(), "");
}

TEST(Feedback, OnlyAComposerThatFailsFallsBackOnTheLink)
{
    using enum MailComposerKit::Result;
    auto composer = std::make_shared<ScriptedComposer>();
    Visitor parent(withKits({.mailComposer = composer}));
    for (auto [outcome, links] : {std::pair{Cancelled, 0}, {Sent, 0}, {Failed, 1}, {Unknown, 1}}) {
        askForFeedbackMail(parent);
        parent.takeEvents();
        // The last of these comes when nobody listens any more.
        for (auto result : {Opened, Complete, outcome, Failed})
            composer->report(result);
        EXPECT_THAT(parent.namesOf(Kind::Url), SizeIs(links));
    }
}

}

}
