/*
 * Checks the core services one by one: languages and texts, movie loading, sound effects, clip
 * stepping and the loading overlay. Most tests start some work, advance the virtual clock and then
 * compare what the callbacks, the journal or the log recorded. Loading and playback finish only as
 * time advances, so the waits are part of what is tested.
 */
#include "app/CoreFixture.h"
#include "core/AssetLoader.h"
#include "core/DeviceNames.h"
#include "core/Languages.h"
#include "core/Plurals.h"
#include "core/SoundManager.h"
#include "core/TextFile.h"
#include "core/activities_MainDoc.h"
#include "core/loadFont.h"
#include "core/ui/AnimController.h"
#include "core/ui/EmbeddedAssets.h"
#include "platform/kits/AssetPackKit.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"
#include "services/LoadingScreenGP.h"

namespace plinkwood {
namespace {

using namespace testing;
using CoreTest = CoreFixture;

constexpr auto splash = "AppSWFs/QzSplashScreen.movie";
constexpr auto jingle = "Vornhelm.mp3";
constexpr auto pop = "CommonSounds/Pop.mp3";

TEST(Languages, AreChosenBySystemTag)
{
    // Regional tags may share a language, as en-AU gets en-us, and unknown or empty tags end at
    // en-us. Positions count from 1, hence the subtraction below.
    constexpr std::pair<const char*, const char*> cases[]{{"en-GB", "en-gb"}, {"en-AU", "en-us"}, {"fil-PH", "fl"},
        {"fi-FI", "fi"}, {"cs-CZ", "cz"}, {"ja-JP", "jp"}, {"sw", "swh"}, {"zh-TW", "zh"}, {"zu", "zu"},
        {"no-NO", "en-us"}, {"", "en-us"}};
    for (auto [tag, code] : cases)
        EXPECT_EQ(availableLanguages.at(languagePositionFor(tag) - 1).code, code) << tag;
}

TEST(DeviceNames, CoverTheirRunsAndNothingElse)
{
    EXPECT_EQ(iOSDeviceName("iPad4,5"), "iPad Mini 2");
    // Begins like a shorter model number but is not one, so the name comes back unchanged.
    EXPECT_EQ(iOSDeviceName("iPad2,10"), "iPad2,10");
}

TEST_F(CoreTest, TextsFollowTheLanguageAndFallBackToEnglish)
{
    auto& app = theApp();
    app.setLanguage(languagePositionFor("de"));
    app.LoadAllText();
    EXPECT_THAT(app.getCategorizationBtnByFrameName("cooking"), AllOf(Not(IsEmpty()), Ne("Cooking")));
    EXPECT_EQ(app.get_RefinedCatBtnName_English("cooking"), "Cooking");

    // No text exists under this code, so a known key gives the English text. An unknown key gives
    // an empty string.
    app.language = "xx";
    EXPECT_EQ(app.getPopUpText("rateusTxt"), "Rate Us");
    EXPECT_EQ(app.getLocalizedTxt("no such key"), "");
}

TEST_F(CoreTest, ACountTakesTheFormThatItsLanguageGivesIt)
{
    struct Case {
        const char* systemTag;
        int count;
        const char* word;
    };
    // The pairs sit where the rules part: Russian 21 goes with 1 but 14 does not go with 4, and
    // Polish 22 and 12 differ in the same way.
    const Case cases[]{{"ru", 1, "игра"}, {"ru", 21, "игра"}, {"ru", 4, "игры"}, {"ru", 14, "игр"}, {"pl", 22, "gry"},
        {"pl", 12, "gier"}, {"sl", 2, "igri"}, {"sl", 103, "igre"}, {"sl", 5, "iger"}, {"lv", 10, "spēļu"},
        {"lv", 21, "spēle"}, {"ro", 19, "jocuri"}, {"ro", 20, "de jocuri"}, {"fr", 0, "jeu"}, {"en-GB", 1, "Game"},
        {"ja", 1, "ゲーム"}};
    auto& app = theApp();
    app.LoadAllText();
    for (auto [tag, count, word] : cases) {
        app.setLanguage(languagePositionFor(tag));
        EXPECT_EQ(app.getLocalizedGameText(count), word) << tag << " " << count;
    }
}

// Every form that the languages' rules know turns up below this.
constexpr int countsToCheck = 1000;

TEST_F(CoreTest, EveryLanguageHoldsTheFormsOfItsCountsAndNoOthers)
{
    const TextFile titles("TitleText.json", TextFile::Order::KeyThenLanguage);
    std::vector<std::string> faults;
    for (auto [code, name] : availableLanguages) {
        std::map<std::string, int> firstCountByForm;
        // emplace keeps the first entry, so each form is remembered with its smallest count, which
        // the fault message then quotes.
        for (int count = 0; count < countsToCheck; ++count)
            firstCountByForm.emplace(pluralCategory(code, count), count);
        for (auto form : {"zero", "one", "two", "few", "many"}) {
            const bool isTaken = firstCountByForm.contains(form);
            // A form has to be used and present, or neither. Faults are collected so that one run
            // lists them for all languages.
            if (isTaken != titles.has(fmt::format("ButtonText/game_txt_{}", form), code)) {
                faults.push_back(isTaken
                        ? fmt::format("{} lacks the form {}, of {}", code, form, firstCountByForm[form])
                        : fmt::format("{} holds the form {}, which no count takes", code, form));
            }
        }
    }
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(CoreTest, ATextTooWideShrinksAndStaysCentred)
{
    auto& app = theApp();
    app.setLanguage(1);
    auto& styler = app.fontLoader1();
    wait(1ms);

    auto roomy = make<TextField>(runtime.fonts(), Size{1000, 60});
    styler.initFont(*roomy, app.customFont, app.customFontClass, "Plinkwood", 40, 0x123456);
    EXPECT_EQ(roomy->format().size, 40);
    EXPECT_EQ(roomy->y(), 0);

    // The field has 0.51 of the room that size 40 needs. That allows 20.4, and the whole size
    // below it is 20.
    auto tight = make<TextField>(runtime.fonts(), Size{(roomy->textWidth() + 4) * 0.51, 60});
    // With size 0 and no colour given, the styler goes on from the previous call's 40 and
    // 0x123456.
    styler.initFont(*tight, app.customFont, app.customFontClass, "Plinkwood", 0);
    EXPECT_EQ(tight->format().size, 20);
    EXPECT_EQ(tight->format().color, 0x123456u);
    // The smaller text moves down until its middle is level with that of the full-size text.
    EXPECT_NEAR(tight->y() + tight->textHeight() / 2, roomy->textHeight() / 2, 1e-6);
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(CoreTest, AMovieComesFromTheAppThenTheStorageThenThePack)
{
    auto movie = *files.application.read(splash);
    // This copy is no valid movie, so the first load succeeds only if the app's own file is taken
    // before the stored one.
    files.storage.write(splash, "shadowed by the app's own");
    files.storage.write("Extra/stored.movie", movie);
    // The movie is asked for below as Outer/Inner/packed.movie: inside the pack the first folder
    // of the path does not count.
    files.storage.write("AssetPack/Inner/packed.movie", movie);
    theKits().assetPack = std::make_shared<LocalAssetPack>(files.storage);

    for (auto* path : {splash, "Extra/stored.movie", "Outer/Inner/packed.movie"}) {
        AssetLoader loader;
        Ref<Clip> loaded;
        loader.load(path, [&](Ref<Clip> root) { loaded = root; });
        // Callers may rely on load returning before their callback runs, even when the file is at
        // hand.
        EXPECT_FALSE(loaded) << "completed inside the call";
        wait(1ms);
        EXPECT_TRUE(loaded && loaded->find("wob_main")) << path;
    }
}

TEST_F(CoreTest, AFailedLoadIsReportedOnceAndAnAbandonedOneNever)
{
    files.storage.write("broken.movie", "no movie");
    std::vector<std::string> heard;
    auto success = [&](Ref<Clip>) { heard.push_back("success"); };
    auto failure = [&](const std::string&) { heard.push_back("failure"); };

    // The loaders live to the end of the test, so a callback that stays away is not due to a
    // destroyed loader. The unnamed one further down is the exception.
    AssetLoader broken, nowhere, recovering, unloaded, scoped(scope);
    broken.load("broken.movie", success, failure);
    // A missing file is told by the return value alone, without the failure callback. A file that
    // exists but cannot be read is told by the callback.
    EXPECT_EQ(nowhere.load("nowhere.movie", success, failure), AssetLoader::Outcome::NotFound);
    recovering.loadOrElse("nowhere.movie", success, [&] { heard.push_back("otherwise"); });
    unloaded.load(splash, success);
    // Three ways to abandon a load follow: unloading, clearing the scope and destroying the
    // loader. None of them may call back or log.
    unloaded.unloadLoader();
    scoped.load(splash, success);
    scope.clear();
    AssetLoader().load(splash, success);

    wait(1s);
    EXPECT_THAT(heard, ElementsAre("failure", "otherwise"));
    // One message each for broken, nowhere and recovering.
    EXPECT_THAT(problems, SizeIs(3));
}

TEST_F(CoreTest, AnEffectEndsIsLostOrIsSilentlyDropped)
{
    auto& sounds = SoundManager::getInstance();
    struct Case {
        const char* path;
        std::function<void(SoundManager::SoundId)> meanwhile;
        const char* heard;
    };
    // An effect ends if only another id is stopped or background music starts. It is lost when a
    // new effect displaces it or all sounds are stopped. Stopping it by its own id or clearing its
    // scope calls neither callback.
    const Case cases[]{
        {jingle, [&](auto id) { sounds.stopSound(id - 1), sounds.playBG(scope, pop); }, "end"},
        {jingle, [&](auto) { sounds.playSound(pop); }, "lost"},
        {jingle, [&](auto) { runtime.stopAllSounds(); }, "lost"},
        {"missing.mp3", [&](auto) { sounds.playSound(pop); }, "lost"},
        {jingle, [&](auto id) { sounds.stopSound(id); }, ""},
        {jingle, [&](auto) { scope.clear(), sounds.playSound(pop); }, ""},
    };
    for (auto& each : cases) {
        std::string heard;
        auto id = sounds.playSound(
            scope, each.path, {.onEnd = [&] { heard += "end"; }, .onLost = [&] { heard += "lost"; }});
        wait(100ms);
        each.meanwhile(id);
        // Lets the sounds run out within the round, because the callbacks refer to this round's
        // string.
        wait(10s);
        EXPECT_EQ(heard, each.heard) << "case " << &each - cases;
    }
}

TEST_F(CoreTest, EffectsWaitForTheirDelayAndCanBeChained)
{
    auto& sounds = SoundManager::getInstance();
    sounds.playSound(scope, pop, {.addDelay = 200ms});
    wait(100ms);
    // Asked for while pop still waits for its delay, this takes its place. At 250 ms pop would
    // have sounded and the jingle is not due until 300 ms, so silence shows that pop was dropped.
    // The pop heard later is the chained one.
    sounds.playSound(scope, jingle, {.addDelay = 200ms, .onEnd = [&] { sounds.playSound(pop); }});
    wait(150ms);
    EXPECT_THAT(namesOf(Journal::Kind::Sound), IsEmpty());
    wait(10s);
    EXPECT_THAT(namesOf(Journal::Kind::Sound), ElementsAre(jingle, pop));
}

TEST_F(CoreTest, AClipIsSteppedThroughItsPassesAndCallsBackOnce)
{
    auto overlay = EmbeddedAssets::make(EmbeddedAssets::LoadingScreen_new);
    Clip& clip = *overlay->as<Clip>();
    std::vector<int> frames;
    int calls = 0;
    AnimController::getInstance().fastForward(
        scope, clip, [&] { ++calls; }, {.step = 2, .times = 2, .stopFrame = 7, .startFrame = 2});
    // The clip is already being stepped, so this request is ignored along with its callback: the
    // count stays at one.
    AnimController::getInstance().fastForward(scope, clip, [&] { ++calls; });
    scope.everyFrame([&] { frames.push_back(clip.currentFrame()); });

    wait(1s);
    frames.resize(7);
    // From frame 2 in steps of two the clip reaches 4 and 6, then wraps to 1 for the second pass
    // and goes on to 3, 5 and 7, where it stays.
    EXPECT_THAT(frames, ElementsAre(4, 6, 1, 3, 5, 7, 7));
    EXPECT_EQ(calls, 1);
}

TEST_F(CoreTest, TheLoadingOverlayStaysUpUntilItsLastUserIsDone)
{
    LoadingScreenGP::init();
    wait(1ms);
    // Removing an overlay that is not up must not count below zero. Otherwise the two additions
    // and one removal below would come to 0 instead of 1, and the overlay would vanish while still
    // in use.
    LoadingScreenGP::removeLoadingScreen();
    LoadingScreenGP::addLoadingScreen();
    LoadingScreenGP::addLoadingScreen();
    LoadingScreenGP::removeLoadingScreen();
    EXPECT_TRUE(LoadingScreenGP::isLoadingScreenOnStage());
    LoadingScreenGP::removeLoadingScreen();
    EXPECT_FALSE(LoadingScreenGP::isLoadingScreenOnStage());
}

}
}
