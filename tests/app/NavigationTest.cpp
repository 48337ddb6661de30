/*
 * Walks through the app's screens, from home to the categories, their lists, the games of a list
 * and back, and checks where taps, Back and failed loads lead. A Visitor plays the child, and the
 * evidence is mostly the journey, the names recorded for screens and taps. Reading the journey
 * also empties it, so many tests call takeJourney first to drop what led up to the step they are
 * about. Remembered choices and spoilt catalogues are put in place before the Visitor is built,
 * while single movies can also be damaged between two steps.
 */
#include "app/Visitor.h"
#include "core/CatalogueShape.h"
#include "core/Languages.h"
#include "core/activities_MainDoc.h"
#include "engine/GameDataManager.h"
#include "runtime/TextField.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <set>

namespace plinkwood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The frame on which a tile shows that its game was the last one tapped; unmarked tiles stand on
// frame 1.
constexpr int markedFrame = 3;

TEST(Navigation, LeadsFromHomeToAGameListAndBack)
{
    Visitor child;
    // Compared again at the end: a screen that was left but not removed would raise the count.
    const int thingsOnStage = child.stage().childCount();
    child.goToPuzzles();
    EXPECT_EQ(child.clip("btn1").require<TextField>("EnTxt").text(), "Shadow Match");
    EXPECT_EQ(child.clip("btn1").require<TextField>("numTxt").text(),
        std::to_string(GameDataManager::getInstance().getGamesArray(1)->size()));
    child.choose("btn1");
    child.awaitScreen("SubSelectionScreen");
    // No game has been tapped yet, and in that case the first tile carries the mark.
    EXPECT_EQ(child.clip("btn1").currentFrame(), markedFrame);

    child.tapOn(child.button("BackBtn"));
    child.awaitScreen("SubCategoryScreen");
    child.back();
    child.awaitScreen("SelectionScreen");
    // The home button is recorded under the same name as Back, CategoryScreen_BackBtn_Clicked.
    child.tapOn(child.button("HomeBtn"));
    child.awaitScreen("Homescreen");

    EXPECT_EQ(child.stage().childCount(), thingsOnStage);
    EXPECT_THAT(child.errors(), IsEmpty());
    EXPECT_THAT(child.takeJourney(),
        ElementsAre("HomeScreen_Shown", "HomeScreen_PlayBtn_Clicked", "CategoryScreen_Shown",
            "CategoryScreen_Puzzles_Clicked", "SubCategoryScreen_Shown", "SubCategoryScreen_Shadow Match_Clicked",
            "SubSelectionScreen_Shown", "SubSelectionScreen_BackBtn_Clicked", "SubCategoryScreen_Shown",
            "SubCategoryScreen_BackBtn_Clicked", "CategoryScreen_Shown", "CategoryScreen_BackBtn_Clicked",
            "HomeScreen_Shown"));
}

TEST(Navigation, ThePianoStartsFromItsTileAndBackReturnsThere)
{
    Visitor child;
    child.goToCategories();
    // Names with an underscore are the places of the categories, counted from 0; btn59 without one
    // is a tile on the screen that follows.
    child.choose("btn_3");
    child.awaitScreen("SubCategoryScreen");
    // This tile starts its game at once, with no list of games in between, so leaving the game
    // leads back to this same screen.
    child.choose("btn59");
    child.wait(2s);
    EXPECT_TRUE(child.clip("key1").isOnStage());
    EXPECT_FALSE(child.stage().require<Container>("ActSkip").isVisible());

    child.tapOn(child.button("actHome"));
    child.awaitScreen("SubCategoryScreen");
    EXPECT_TRUE(child.isInView(child.clip("btn59")));
    EXPECT_THAT(child.errors(), IsEmpty());
}

TEST(Navigation, ASurpriseTileStartsAMedleyThatLeadsBackToTheTiles)
{
    constexpr int medleyLength = 10;
    Visitor child;
    child.goToCategories();
    child.choose("btn_3");
    child.awaitScreen("SubCategoryScreen");
    child.choose("btn60");
    child.awaitScreen("SubSelectionScreen");
    child.choose("btn1");

    // A set, so that a game coming up twice in the medley would leave fewer than ten names.
    std::set<std::string> games;
    for (int game = 0; game < medleyLength; ++game) {
        // Gives the next game time to start, so that curAct no longer names the one just skipped.
        child.wait(2s);
        games.insert(theApp().curAct);
        child.tapOn(child.button("ActSkip"));
    }
    EXPECT_THAT(games, SizeIs(medleyLength));
    child.awaitScreen("SubSelectionScreen");
    EXPECT_THAT(child.errors(), IsEmpty());
}

TEST(Navigation, PlayWaitsForTheIntroWhichRunsOnlyOnce)
{
    Visitor child;
    const auto tapPlayAfter = [&](Millis delay) {
        // A failed assertion leaves this lambda but not the test around it.
        ASSERT_TRUE(child.waitUntil([&] { return child.screen() == "Homescreen"; }));
        child.wait(delay);
        child.tapOn(child.clip("playBtn"));
        child.wait(2s);
    };
    child.restart();
    // The intro is still running 1.1 seconds after the screen appears, so the tap is dropped and
    // not kept for later: two seconds on, nothing has changed.
    tapPlayAfter(1100ms);
    EXPECT_EQ(child.screen(), "Homescreen");

    child.goToCategories();
    child.back();
    // On the second visit there is no intro to wait for, and a tap after a tenth of a second
    // already counts.
    tapPlayAfter(100ms);
    EXPECT_EQ(child.screen(), "SelectionScreen");
}

TEST(Navigation, ComesBackToTheTappedGameAlsoAfterARestart)
{
    // A narrow and a very wide stage show different stretches of the strip, and the three games
    // lie at different distances along it.
    for (const Size size : {Size{1024, 768}, Size{2400, 1000}}) {
        for (const char* game : {"btn3", "btn18", "btn36"}) {
            SCOPED_TRACE(std::to_string(size.width) + " " + game);
            Visitor child({.size = size});
            const auto expectMarked = [&] {
                EXPECT_EQ(child.clip(game).currentFrame(), markedFrame);
                EXPECT_TRUE(child.isInView(child.clip(game)));
                // The mark must move to the tapped game, not appear there in addition to the first
                // tile.
                EXPECT_EQ(child.clip("btn1").currentFrame(), 1);
            };
            child.goToShadowMatch();
            child.choose(game);
            child.awaitScreen("GameScreen");
            child.back();
            child.awaitScreen("SubSelectionScreen");
            expectMarked();

            // Up to here the choice could have come from memory; after the restart it has to come
            // from the storage.
            child.restart();
            child.awaitScreen("Homescreen");
            child.goToShadowMatch();
            expectMarked();
        }
    }
}

TEST(Navigation, OpensTheStripAtTheCategoryLastTapped)
{
    Visitor child;
    child.goToCategories();
    child.choose("btn_6");
    child.awaitScreen("SubCategoryScreen");
    child.back();
    child.awaitScreen("SelectionScreen");

    EXPECT_TRUE(child.isInView(child.clip("btn_6")));
    // The category last tapped bobs up and down while the others rest, so two looks 200 ms apart
    // tell them apart.
    const double floating = child.clip("btn_6").y();
    const double resting = child.clip("btn_0").y();
    child.wait(200ms);
    EXPECT_NE(child.clip("btn_6").y(), floating);
    EXPECT_EQ(child.clip("btn_0").y(), resting);
}

TEST(Navigation, IgnoresRememberedTilesThatDoNotExist)
{
    Visitor child({.prepare = [](Runtime&, Platform& platform) {
        auto& remembered = platform.storage.open("selectedGameSharedObject");
        // "cont" does exist on the screen but is not a tile. Taken for one, it would start to bob,
        // which the check of its y would show.
        remembered.setText("selectedBtnName", "cont");
        remembered.setText("catArr", "no list");
        remembered.setJson("Arr", {nullptr, 99});
    }});
    child.goToCategories();
    EXPECT_EQ(child.clip("cont").y(), 0);
    child.back();
    child.awaitScreen("Homescreen");
    child.goToShadowMatch();
    EXPECT_TRUE(child.isInView(child.clip("btn1")));
    // A remembered value that matches no tile leaves btn1 unmarked, unlike a start with nothing
    // remembered, where btn1 has the mark.
    EXPECT_EQ(child.clip("btn1").currentFrame(), 1);
    EXPECT_THAT(child.errors(), IsEmpty());
}

TEST(Navigation, OrdersTheCategoriesByAgeGroup)
{
    // The first tile alone would not tell the orders apart, since three of them begin with
    // Coloring; the last one differs in all four. An unknown age group has an order too.
    const struct {
        const char* ageGroup;
        const char* first;
        const char* last;
    } cases[]{
        {"0-2", "Sorting Skills", "Profession"},
        {"2-4", "Coloring", "Fun Games"},
        {"4-6", "Coloring", "Cooking"},
        {"unheard of", "Coloring", "Motor Skills"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.ageGroup);
        Visitor child({.prepare = [&](Runtime&, Platform& platform) {
            platform.storage.open("UserDetails").setText("ageGroup", test.ageGroup);
        }});
        child.goToCategories();
        EXPECT_EQ(child.clip("btn_0").require<TextField>("nameTxt").text(), test.first);

        child.takeJourney();
        // The last of the eight places. Its category is recognised by the name recorded for the
        // tap.
        child.choose("btn_7");
        child.awaitScreen("SubCategoryScreen");
        EXPECT_THAT(child.takeJourney(),
            ElementsAre("CategoryScreen_" + std::string(test.last) + "_Clicked", "SubCategoryScreen_Shown"));
    }
}

TEST(Navigation, CountsTheGamesOfACategoryInTheFormOfItsLanguage)
{
    // With no age group, cooking's 4 games are sixth, puzzles' 14 third.
    const struct {
        const char* systemTag;
        const char* four;
        // Fourteen is there because its last digit misleads: Russian has "4 игры" but "14 игр", so
        // a rule that looked at the 4 alone would get it wrong.
        const char* fourteen;
    } cases[]{{"ru", "4 игры", "14 игр"}, {"cs", "4 hry", "14 her"}, {"en-US", "4 Games", "14 Games"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.systemTag);
        Visitor child({.prepare = [&](Runtime&, Platform& platform) {
            platform.storage.open("setlanguageSharedObject").setInteger("setlang", languagePositionFor(test.systemTag));
        }});
        child.goToCategories();
        EXPECT_EQ(child.clip("btn_5").require("gameCount").require<TextField>("txt").text(), test.four);
        EXPECT_EQ(child.clip("btn_2").require("gameCount").require<TextField>("txt").text(), test.fourteen);
    }
}

// Parses the real catalogue, lets the caller change it and puts the result in its place. What
// stands under "categories" are the numbered lists of games, not the eight categories of the
// selection screen. Call it before building the Visitor that is to see the change.
void spoilCatalogue(const FragileAssets& assets, const std::function<void(nlohmann::json& lists)>& spoil)
{
    auto catalogue = nlohmann::json::parse(*Folder(findApplicationFolder()).read(GameDataManager::fileName));
    spoil(catalogue["categories"]);
    assets.replace(GameDataManager::fileName, catalogue.dump());
}

TEST(Navigation, AListThatCannotBeUsedHasNoTileAndLeavesNoGap)
{
    // List 2, the third of the puzzles' 14, spoilt in each way; the last line of the log names it.
    const std::pair<std::function<void(nlohmann::json&)>, std::size_t> cases[]{
        {[](nlohmann::json& lists) { lists[1]["games"] = 5; }, 1},
        {[](nlohmann::json& lists) { lists.erase(1); }, 1},
        {[](nlohmann::json& lists) { lists[1]["id"] = "two"; }, 2},
    };
    for (const auto& [spoil, lines] : cases) {
        FragileAssets assets;
        spoilCatalogue(assets, spoil);
        Visitor child(assets.options());
        child.goToCategories();
        EXPECT_EQ(child.clip("btn_2").require("gameCount").require<TextField>("txt").text(), "13 Games");
        child.choose("btn_2");
        child.awaitScreen("SubCategoryScreen");

        EXPECT_FALSE(child.clip("btn2").isVisible());
        std::vector<double> places;
        // Goes through the lists in the order of their tiles, so the places collected should rise
        // by equal steps.
        for (int list : CatalogueShape::getInstance().find("puzzles")->lists) {
            if (const Clip& tile = child.clip("btn" + std::to_string(list)); tile.isVisible())
                places.push_back(tile.x());
        }
        // Has to stop the test on failure, because the loop below measures against the first two
        // places.
        ASSERT_THAT(places, SizeIs(13));
        // The distance between the first two tiles is the yardstick, so the comparison starts with
        // the third. A gap left by list 2 would be twice as wide as the others.
        for (std::size_t index = 2; index < places.size(); ++index)
            EXPECT_DOUBLE_EQ(places[index] - places[index - 1], places[1] - places[0]);
        ASSERT_THAT(child.errors(), SizeIs(lines));
        // The space or comma after the number keeps list 20 and its like from matching.
        EXPECT_THAT(child.errors().back(), testing::ContainsRegex("list 2[ ,]"));
    }
}

TEST(Navigation, ACategoryWithoutAListToPlayHasNoTileAndLeavesNoGap)
{
    // With no age group, cooking is sixth of the eight.
    FragileAssets assets;
    spoilCatalogue(assets, [](nlohmann::json& lists) {
        // Collected in a new array, since erasing from the one being walked through would upset
        // the loop.
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& list : lists) {
            // Lists 35 to 38 are cooking's four; without them the category has nothing left to
            // play.
            if (const int number = std::stoi(list["id"].get<std::string>()); number < 35 || number > 38)
                kept.push_back(list);
        }
        lists = kept;
    });
    Visitor child(assets.options());
    child.goToCategories();
    EXPECT_FALSE(child.clip("btn_5").isVisible());
    std::vector<double> places;
    for (int place = 0; place < 8; ++place) {
        if (const Clip& tile = child.clip("btn_" + std::to_string(place)); tile.isVisible())
            places.push_back(tile.x());
    }
    ASSERT_THAT(places, SizeIs(7));
    for (std::size_t index = 2; index < places.size(); ++index)
        EXPECT_DOUBLE_EQ(places[index] - places[index - 1], places[1] - places[0]);
    // This tile has moved up into the gap but keeps its name, and it must still open its own
    // category, the one with list 10.
    child.choose("btn_6");
    child.awaitScreen("SubCategoryScreen");
    EXPECT_TRUE(child.clip("btn10").isVisible());
}

TEST(Navigation, TheSurpriseTileCountsTheGamesOfItsListThatShow)
{
    const std::pair<std::function<void(nlohmann::json&)>, std::string> cases[]{
        {[](nlohmann::json&) {}, "10"},
        // A game at the same place in another medley still shows its tile.
        {[](nlohmann::json& lists) { lists[lists.size() - 1]["games"].erase(9); }, "10"},
        {[](nlohmann::json& lists) {
             // Ids above 60 are the medleys. Index 9 is their tenth game; once no medley can play
             // one there, the tenth tile goes and the count falls from 10 to 9.
             for (auto& list : lists) {
                 if (std::stoi(list["id"].get<std::string>()) > 60)
                     list["games"][9]["class_name"] = "Nowhere_Act";
             }
         },
            "9"},
    };
    for (const auto& [spoil, count] : cases) {
        FragileAssets assets;
        spoilCatalogue(assets, spoil);
        Visitor child(assets.options());
        child.goToCategories();
        child.choose("btn_3");
        child.awaitScreen("SubCategoryScreen");
        EXPECT_EQ(child.clip("btn60").require<TextField>("numTxt").text(), count);
    }
}

TEST(Navigation, OnlyAWholeFirstTapActs)
{
    Visitor child;
    child.goToCategories();
    child.takeJourney();

    // Presses that slide off, each begun while the tile is still springing back from the last.
    const Clip& tile = child.clip("btn_1");
    // Measured while the tile is at rest, because a press shrinks it.
    const Point middle = tile.stageBounds().centre();
    for (int attempt = 0; attempt < 4; ++attempt) {
        child.press(middle);
        child.wait(150ms);
        EXPECT_LT(tile.scaleX(), 0.95);
        // Let go near the top edge of the stage, away from the tile, so the press must not count
        // as a tap.
        child.release({middle.x, 5});
        // Too short for the tile to regain its size. The next press therefore begins on a shrunken
        // tile and must not take that size for the normal one; otherwise the tile would not end at
        // a scale of 1.
        child.wait(30ms);
    }
    child.wait(1s);
    EXPECT_DOUBLE_EQ(tile.scaleX(), 1);

    child.tapOn(child.clip("btn_2"));
    child.wait(50ms);
    // The first tap is still being carried out, so this one on another tile must neither replace
    // it nor add to it.
    child.tapOn(tile);
    child.wait(1s);
    EXPECT_THAT(child.takeJourney(), ElementsAre("CategoryScreen_Puzzles_Clicked", "SubCategoryScreen_Shown"));
}

TEST(Navigation, ADragOutlastsTheRebuildOfTheListsScrollArea)
{
    Visitor child;
    child.goToPuzzles();
    child.choose("btn1");
    ASSERT_TRUE(child.waitUntil([&] { return child.screen() == "SubSelectionScreen"; }));
    // Times the drag so that the scroll area is rebuilt while the finger is down. The strip must
    // still follow it for the whole 400.
    child.wait(2200ms);

    const double before = child.clip("btn1").stagePosition().x;
    child.dragBy(-400);
    EXPECT_NEAR(child.clip("btn1").stagePosition().x, before - 400, 5);
}

TEST(Navigation, BackWinsOverATileThatIsStillSpringingBack)
{
    Visitor child;
    child.goToShadowMatch();
    child.takeJourney();
    child.choose("btn2");
    child.wait(100ms);
    // The tap on btn2 has not taken effect yet after 100 ms. Back must cancel it, or the game
    // would open on top of the screen returned to.
    child.back();
    child.wait(5s);
    EXPECT_THAT(child.takeJourney(), ElementsAre("SubSelectionScreen_BackBtn_Clicked", "SubCategoryScreen_Shown"));
    EXPECT_EQ(child.stage().childCount(), 1);
}

TEST(Navigation, BackDuringALoadDoesNothing)
{
    Visitor child;
    child.goToShadowMatch();
    for (const char* next : {"SubCategoryScreen", "SelectionScreen"}) {
        child.takeJourney();
        child.back();
        // The first Back starts loading the next screen; the other two arrive during that load and
        // must not lead a step further. Two entries remain: the tap on Back and the screen shown.
        child.back();
        child.back();
        child.wait(5s);
        EXPECT_EQ(child.screen(), next);
        EXPECT_THAT(child.takeJourney(), SizeIs(2));
        EXPECT_EQ(child.stage().childCount(), 1);
    }
}

TEST(Navigation, AnAbandonedLoadBuildsNothing)
{
    Visitor child;
    child.takeJourney();
    // Five requests in one go, so that no load can finish in between. The last one wins, and
    // asking for the same screen twice must still build it once.
    child.runtime().run([] {
        auto& app = theApp();
        app.addSubSelectionScreen("btn1%2");
        app.addHomeScreen();
        app.addSubcategoryScreen(2);
        app.addSelectionScreen();
        app.addSelectionScreen();
    });
    child.wait(5s);
    EXPECT_THAT(child.takeJourney(), ElementsAre("CategoryScreen_Shown"));
    EXPECT_EQ(child.stage().childCount(), 1);
}

TEST(Navigation, AButtonFindsItsSoundInTheStorageToo)
{
    const std::string sound = "CommonSounds/Plinkwood_UI_Sound/Plinkwood - UI/Balloon Pop Shine 2.mp3";
    FragileAssets assets;
    assets.lose(sound);
    Visitor child(assets.options());
    // The file is gone from the application's assets and exists in the storage alone, put there
    // before the first button that needs it is tapped.
    child.platform().files.storage.write(sound, *Folder(findApplicationFolder()).read(sound));
    child.goToCategories();
    EXPECT_THAT(child.namesOf(Journal::Kind::Sound), testing::Contains(testing::EndsWith("Shine 2.mp3")));
    EXPECT_THAT(child.errors(), IsEmpty());
}

// The ways a movie can fail: the file is not there, its content is no movie, or it is a proper
// movie without the parts the screen looks for.
enum class Damage { Missing, Garbled, AnotherMovie };

class FailingMovie : public testing::TestWithParam<Damage> {
protected:
    void damage(const std::string& path) const
    {
        if (GetParam() == Damage::Missing)
            m_assets.lose(path);
        else if (GetParam() == Damage::Garbled)
            m_assets.replace(path, "no movie");
        else
            m_assets.replace(path, *Folder(findApplicationFolder()).read("ActivitiesSWF/tapHand.movie"));
    }

    // Waits until the load has failed and the app has gone back, then empties the journal so that
    // the next call counts its own error alone.
    static void expectOneErrorAndScreen(Visitor& child, const char* screen)
    {
        child.wait(10s);
        EXPECT_EQ(child.screen(), screen);
        EXPECT_THAT(child.errors(), SizeIs(1));
        child.takeEvents();
    }

    FragileAssets m_assets;
};

TEST_P(FailingMovie, ReturnsToTheScreenBefore)
{
    Visitor child(m_assets.options());
    child.goToPuzzles();

    // Damaged after the app has started but before the screen is first opened, since its movie is
    // loaded when the tile is tapped.
    damage("SubSelectionSwf/subsection1.movie");
    child.choose("btn1");
    expectOneErrorAndScreen(child, "SubCategoryScreen");
    EXPECT_EQ(child.stage().childCount(), 1);

    child.back();
    child.awaitScreen("SelectionScreen");
    damage("Popups/SubCategory/SubCategory_Colourful/CognitiveSkillColorful.movie");
    child.choose("btn_2");
    expectOneErrorAndScreen(child, "SelectionScreen");

    child.back();
    child.awaitScreen("Homescreen");
    // This movie has already been shown once in this visit. The failure expected here means that
    // it is loaded anew each time the screen opens.
    damage("Popups/PopupsSWFs/RefinedCatSelectionScreen.movie");
    child.tapOn(child.clip("playBtn"));
    expectOneErrorAndScreen(child, "Homescreen");
}

TEST_P(FailingMovie, LeavesAWayOnFromTheHomeScreen)
{
    // The home screen loads as the app starts, so its movie has to be damaged before the Visitor
    // exists.
    damage("Popups/PopupsSWFs/HomeScreen_new.movie");
    Visitor child(m_assets.options());
    expectOneErrorAndScreen(child, "Homescreen");
    // Without its movie the screen has no play button to aim at, so a tap in the middle of the
    // stage must do instead.
    child.tap(child.stage().centre());
    child.wait(1s);
    EXPECT_EQ(child.screen(), "SelectionScreen");
}

TEST_P(FailingMovie, GamesAreReachedAndLeftWithoutButtonArtOrOverlay)
{
    // Both are damaged at once. The test asks whether a game can still be reached and left by its
    // button, not how many errors that costs.
    for (const char* path : {"AppSWFs/EmbeddedAssets.movie", "AppSWFs/LoadingScreen.movie"})
        damage(path);
    Visitor child(m_assets.options());
    child.goToShadowMatch();
    child.choose("btn1");
    child.awaitScreen("GameScreen");
    child.tapOn(child.button("actHome"));
    child.awaitScreen("SubSelectionScreen");
}

TEST(Navigation, WithNoMovieAtAllTheHomeScreenStillAnswers)
{
    // Declared before the Visitor so that the empty folder outlasts the app that reads from it.
    TemporaryFolder nothing;
    Visitor child(Visitor::FirstRun{},
        {.prepare = [&](Runtime&, Platform& platform) { platform.files.application = Folder(nothing.path()); }});
    // A tap tries to open the categories, fails and comes back home, giving two entries a round.
    // Repeating it shows that the screen goes on answering after a failure.
    for (int attempt = 0; attempt < 5; ++attempt) {
        child.takeEvents();
        child.tap(child.stage().centre());
        child.wait(100ms);
        EXPECT_THAT(child.takeJourney(), ElementsAre("HomeScreen_PlayBtn_Clicked", "HomeScreen_Shown"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, FailingMovie, testing::Values(Damage::Missing, Damage::Garbled, Damage::AnotherMovie));

}
}
