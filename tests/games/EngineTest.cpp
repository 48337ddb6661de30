/*
 * Checks what surrounds the single games: reading the catalogue, sharing movies, the spoken
 * instruction and tune, the victory, and the ways to the next game and back to the list. The
 * catalogue tests mostly feed JSON text to the reader and compare the lists and faults that come
 * out. The others run a session, often with one asset or catalogue entry spoilt, and look at the
 * screen, the running game and the logged errors. A spoilt game should cost one error and its own
 * tile, while its neighbours stay playable.
 */
#include "core/activities_MainDoc.h"
#include "engine/GameManager.h"
#include "engine/GameMovies.h"
#include "games/OpenedGame.h"
#include "games/SpoiltGame.h"
#include "platform/JsonObject.h"
#include "playtest/FragileAssets.h"
#include "runtime/Shape.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

namespace plinkwood {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

const Selection firstGame{.game = "shadows_1_1"};

const std::string& runningGame()
{
    return theApp().curAct;
}

// The catalogue's own entry, to spoil.
GameEntry& firstEntry()
{
    // The cast reaches the live catalogue, so a change affects the next load of this game. List 1
    // must have been read by then, as an unknown list gives null.
    return const_cast<GameEntry&>(GameDataManager::getInstance().getGamesArray(1)->front());
}

void needMissingChild(Clip& root)
{
    // The movie has "mainAct" but no "carrier" in it, so the second require fails while the game
    // is starting.
    root.require("mainAct").require("carrier");
}

// Searches depth first, so a match nested in one child comes before a later sibling of that child.
// A container of the right name that is no Clip gives null and ends the search among its siblings.
const Clip* findClip(const Container& parent, std::string_view name)
{
    for (const auto& child : parent.childList()) {
        const auto* container = child->as<Container>();
        if (!container)
            continue;
        if (container->name() == name)
            return child->as<Clip>();
        if (const Clip* found = findClip(*container, name))
            return found;
    }
    return nullptr;
}

// The tiles that show stand one step apart, as though the list held no others, and its trail ends at the last.
void expectNoGap(const Container& stage, int gameCount)
{
    std::vector<double> places;
    for (int game = 1; game <= gameCount; ++game) {
        const Clip* tile = findClip(stage, "btn" + std::to_string(game));
        ASSERT_TRUE(tile);
        if (tile->isVisible())
            places.push_back(tile->x());
    }
    // The first two tiles set the step that the others are measured against, so it takes a third
    // to compare anything.
    ASSERT_GT(places.size(), 2u);
    for (std::size_t index = 2; index < places.size(); ++index)
        EXPECT_DOUBLE_EQ(places[index] - places[index - 1], places[1] - places[0]) << "after tile " << index;
    for (int step = 1; step < gameCount; ++step) {
        const Clip* trail = findClip(stage, "trail" + std::to_string(step));
        ASSERT_TRUE(trail);
        // Trails join neighbouring tiles, so n tiles need n - 1 trails. With 36 games and one left
        // out, 35 tiles show, and with them trails 1 to 34 but not 35.
        EXPECT_EQ(trail->isVisible(), step < std::ssize(places)) << "trail " << step;
    }
}

}

TEST(Catalogue, FindsListsByTheirNumberAndSurvivesRubbish)
{
    GameDataManager catalogue;
    // One usable list comes out of this. The id "012" is not taken for 12, the empty game in list
    // 7 is dropped, list 8 has no games, and the later, empty list 7 does not replace the first.
    catalogue.parse(R"({"categories": [{"id": "012", "games": [{"swf_name": "b", "class_name": "DragDrop_Act"}]},
        {"id": 7, "games": [{"swf_name": "a", "class_name": "DragDrop_Act"}, {}]}, {"id": "8"}, {"id": "7", "games": []},
        {"id": [9]}, 5]})");
    EXPECT_EQ(catalogue.getGamesArray(12), nullptr);
    EXPECT_EQ(catalogue.find(7, 1)->swf_name, "a");
    EXPECT_EQ(catalogue.find(7, 2), nullptr);
    EXPECT_EQ(catalogue.getGameCountByID("7"), 1);
    EXPECT_EQ(catalogue.getGamesArray(8), nullptr);
    EXPECT_EQ(catalogue.lists().size(), 1u);

    for (const char* rubbish : {R"({"categories": [{"id": "7", "games": [5]}]})", R"({"categories": {}})", "[]", "{"}) {
        // A good catalogue goes in first, so the empty result shows that a failed parse also drops
        // what was there before. Unlike read, parse does not pass the error on to its caller.
        catalogue.parse(R"({"categories": [{"id": "7", "games": [{"swf_name": "a", "class_name": "DragDrop_Act"}]}]})");
        catalogue.parse(rubbish);
        EXPECT_TRUE(catalogue.lists().empty()) << rubbish;
        EXPECT_THROW(GameDataManager::read(rubbish), JsonError) << rubbish;
    }
}

TEST(Catalogue, AListThatCannotBeUsedIsLeftOutAndNamedOnce)
{
    const std::string game = R"({"swf_name": "a", "class_name": "DragDrop_Act"})";
    const std::pair<std::string, std::vector<std::string>> cases[]{
        {R"({"id": "14", "games": {"swf_name": "b"}})", {"list 14 has no array of games, and its tile is left out"}},
        {R"({"id": "14"})", {"list 14 has no array of games"}},
        {R"({"id": "14", "games": []})", {"list 14 holds no game that can be played, and its tile is left out"}},
        {R"({"id": "14", "games": [{"swf_name": "b", "class_name": "Nowhere_Act"}]})",
            {R"(game 1 of list 14 ("b") names the activity class "Nowhere_Act", which the app lacks, and is left out)",
                "list 14 holds no game that can be played"}},
        {R"({"id": "fourteen", "games": [)" + game + "]}",
            {R"(list at place 2 has no number ("fourteen"))",
                R"(category "puzzles" names list 14, which has no entry, and its tile is left out)"}},
        {R"({"games": [)" + game + "]}", {"list at place 2 has no number (none)", "names list 14, which has no entry"}},
        {R"({"id": 14.0, "games": [)" + game + "]}", {"list at place 2 has no number (14.0)", "names list 14"}},
        {R"({"id": "1", "games": [)" + game + "]}", {"names list 1 twice", "names list 14, which has no entry"}},
    };
    // List 1 is sound in each row and must come through alone, whatever the second entry holds.
    for (const auto& [entry, faults] : cases) {
        auto catalogue = GameDataManager::read(R"({"categories": [{"id": "1", "games": [)" + game + "]}, " + entry
            + R"(], "shape": [{"label": "puzzles", "lists": [1, 14, 60], "games": 2}]})");
        ASSERT_EQ(catalogue.lists.size(), 1u) << entry;
        EXPECT_EQ(catalogue.lists[0].id, "1");
        EXPECT_EQ(catalogue.lists[0].games.size(), 1u);
        std::vector<testing::Matcher<const std::string&>> expected;
        for (const std::string& fault : faults)
            expected.push_back(HasSubstr(fault));
        // Compares number and order as well as text, so one fault too many fails the row. List 60
        // has no entry here either, yet adds no fault.
        EXPECT_THAT(catalogue.faults, ElementsAreArray(expected)) << entry;
    }
}

TEST(Catalogue, AGameWhoseActivityNumberIsNoWholeNumberIsLeftOut)
{
    const std::pair<std::string, bool> cases[]{
        {"", true}, {"0", true}, {"12", true}, {"2.5", false}, {"-1", false}, {"3 pieces", false}, {"three", false}};
    for (const auto& [number, isKept] : cases) {
        auto catalogue = GameDataManager::read(
            R"({"categories": [{"id": "1", "games": [)"
            R"({"swf_name": "a", "class_name": "DragDrop_Act"}, {"swf_name": "b", "class_name": "DragDrop_Act", )"
            R"("activity_num": ")"
            + number + R"("}]}]})");
        // A game that is left out keeps its place in the list, so the numbers of the games after
        // it do not shift. An empty activity number is accepted like a whole one.
        EXPECT_EQ(catalogue.lists.at(0).games.at(1).isLeftOut(), !isKept) << number;
        EXPECT_EQ(catalogue.faults.size(), isKept ? 0u : 1u) << number;
    }
}

TEST(Catalogue, AGameThatCannotBeReadIsLeftOutAloneAndNamedOnce)
{
    const std::tuple<std::string, nlohmann::json, std::string> cases[]{
        {"swf_name", 7, R"(The catalogue's game 4 of list 6 ("CountObjects_Act") is left out: )"},
        {"class_name", "Counting_Act",
            R"(The catalogue's game 4 of list 6 ("counting_6_4") names the activity class "Counting_Act", which the )"},
        {"activity_num", "2.5",
            R"(The catalogue's game 4 of list 6 ("counting_6_4") has the activity number "2.5", which is no whole )"},
    };
    for (const auto& [field, value, fault] : cases) {
        // Starts from the app's own catalogue and changes a single field, so that the one expected
        // error can be put down to that field.
        auto json = nlohmann::json::parse(Folder(findApplicationFolder()).read(GameDataManager::fileName).value());
        // Places count from 0: category 5 and game 3 are what the faults call list 6 and game 4.
        json["categories"][5]["games"][3][field] = value;
        FragileAssets assets;
        assets.replace(GameDataManager::fileName, json.dump());

        OpenedGame game({.game = "counting_6_3"}, assets.options());
        EXPECT_THAT(game.session.errors(), ElementsAre(HasSubstr(fault)));
        // Next passes over it.
        game.session.tap(Player::centreOf(game.session.stage().require<Node>(StageChild::next)));
        EXPECT_TRUE(game.session.waitUntil([] { return runningGame() == "counting_6_5"; }));

        game.session.back();
        game.session.wait(3s);
        ASSERT_EQ(game.session.screen(), "SubSelectionScreen");
        EXPECT_FALSE(findClip(game.session.stage(), "btn4")->isVisible());
        expectNoGap(game.session.stage(), 24);
        // Still the one error: neither passing over the game nor showing its list reports it
        // again.
        EXPECT_THAT(game.session.errors(), testing::SizeIs(1));
    }
}

TEST(Catalogue, AMovieIsSharedWhenGamesOfMoreThanOneNameLoadIt)
{
    auto game = [](std::string name, std::string background, std::string hand) {
        return nlohmann::json{{"swf_name", name}, {"class_name", "DragDrop_Act"}, {"bg_name", background},
            {"hand_exp", hand}, {"star_num", "star"}, {"victory_num", "star"}};
    };
    // Game "a" comes again in a medley with the background that only it has; game "x" takes a background for its hand.
    nlohmann::json file{{"categories",
        {{{"id", "1"}, {"games", {game("a", "bg_a", "drag"), game("b", "bg_x", "drag"), game("c", "", "tap")}}},
            {{"id", "61"}, {"games", {game("a", "bg_a", "drag"), game("x", "", "bg_x")}}}}}};
    std::vector<std::pair<std::string, std::vector<std::string>>> shared;
    for (const MovieParts& movie : GameMovies::sharedMovies(GameDataManager::read(file.dump()).lists))
        shared.emplace_back(movie.path, movie.children);
    // "bg_x" is the background of b and the hand of x, "drag" is the hand of a and b, and "star"
    // serves all the games in two roles. "bg_a" is missing because both its uses belong to games
    // named a, and "tap" because c alone loads it.
    EXPECT_THAT(shared,
        ElementsAre(std::pair{"ActivitiesSWF/bg_x.movie", std::vector<std::string>{"bg", "hand_exp"}},
            std::pair{"ActivitiesSWF/drag.movie", std::vector<std::string>{"hand_exp"}},
            std::pair{"ActivitiesSWF/star.movie", std::vector<std::string>{"bgameover", "tapAnim"}}));
}

TEST(Engine, SpeaksTheInstructionInItsVoiceAndThenLoopsATune)
{
    // For German a blank sound takes the instruction's place, so the order of instruction and tune
    // can be checked there too.
    const std::pair<std::string, std::string> cases[]{{"en-GB", "zz_Games/en/shadow_match.mp3"},
        {"pt-BR", "zz_Games/pt/shadow_match.mp3"}, {"de-DE", "y_activities/blank.mp3"}};
    for (const auto& [language, instruction] : cases) {
        OpenedGame game(firstGame, {.language = language});
        game.player.wait(10s);
        ASSERT_TRUE(game.timeOf(instruction)) << language;
        EXPECT_GT(game.timeOf("Activities Tune"), game.timeOf(instruction));
    }
}

TEST(Engine, LoopsTheTuneAlsoWhenTheInstructionCannotBeHeard)
{
    FragileAssets assets;
    // The tune comes after the instruction, so it must not depend on the end of a sound that
    // cannot be played.
    assets.lose("CommonSounds/zz_Games/en/shadow_match.mp3");
    SessionOptions options = assets.options();
    options.language = "en-GB";
    Session session(options);
    openGame(session, selectGames(firstGame).at(0));
    session.wait(10s);

    std::vector<std::string> sounds;
    for (const auto& event : session.events()) {
        if (event.kind == Journal::Kind::Sound)
            sounds.push_back(event.name);
    }
    EXPECT_THAT(sounds, Contains(HasSubstr("Activities Tune")));
}

TEST(Engine, AVictoryPopsBubblesCountsTheGameAndStartsTheNext)
{
    OpenedGame game(firstGame);
    Player& player = game.player;
    game.playToTheReport();

    player.wait(1s);
    game.session.press({0, 0});
    // Sweeps over the stage in a sawtooth with the finger down: y climbs from 200 to 590 and is
    // back at 200 when x reaches 420. The wait in each step lets the game run on between the
    // moves.
    for (int x = 0; x < 1280; x += 30) {
        game.session.move({static_cast<double>(x), 200.0 + x % 420});
        player.wait(Player::step);
    }
    game.session.release({0, 0});
    EXPECT_GT(player.timesHeard("BubbleBurst1"), 0);

    player.waitUntil("the next game", [] { return runningGame() == "shadows_1_2"; });
    // The inner count is taken as true when it is not 0, so an event counts once even if two of
    // its parameters match.
    auto completions = std::ranges::count_if(game.session.events(), [](const auto& event) {
        return std::ranges::count(event.params, "GameScreen_Game_Completed", [](auto& param) { return param.second; });
    });
    EXPECT_EQ(completions, 1);
}

TEST(Engine, TheVictorysPrizeTakesTheTopCornerInWhichLessOfTheGameIsDrawn)
{
    enum class Corner { Left, Right };
    for (auto [drawnOn, prizeIn] : {std::pair{Corner::Right, Corner::Left}, {Corner::Left, Corner::Right}}) {
        OpenedGame game(firstGame);
        Clip& root = game.player.root();
        const double width = game.player.stage().stageWidth();
        auto& drawing = root.addNew<Shape>();
        // Keeps the drawing from catching touches that are meant for the game.
        drawing.setTouchable(false);
        // The drawing lies in the root's own coordinates, so its corner is converted from the
        // stage's. On a stage 1000 wide the right-hand drawing begins at stage x 700.
        const Point corner = root.fromStage({drawnOn == Corner::Left ? 0 : width * 0.7, 0});
        drawing.graphics().fill(Path::rectangle({corner.x, corner.y, width * 0.3, 300}), {0x336699});
        game.playToTheReport();

        // Kept in a variable, so that the search and the comparison with the end work on the same
        // list.
        const auto movies = root.parent()->children();
        auto victory = std::ranges::find_if(movies, [](Node* movie) { return movie->as<Clip>()->find("bgameover"); });
        ASSERT_NE(victory, movies.end());
        const Rect prize = (*victory)->as<Clip>()->require("bgameover").require("prize").stageBounds();
        EXPECT_EQ(prize.centre().x < width / 2 ? Corner::Left : Corner::Right, prizeIn);
        EXPECT_LT(prize.bottom(), 0.3 * Stage::unitsHigh);
    }
}

TEST(Engine, NextOnTheLastGameReturnsToTheListAndALateSecondReturnDoesNothing)
{
    OpenedGame game({.game = "shadows_1_36"});
    game.player.tap(game.session.stage().require<Container>(StageChild::next));
    EXPECT_EQ(game.session.screen(), "SubSelectionScreen");

    // Takes away the events so far, so that those found below can only come from the second
    // return.
    game.session.takeEvents();
    game.session.runtime().run([] { GameManager::getInstance().realBackLogic(); });
    game.session.wait(100ms);
    EXPECT_TRUE(game.session.events().empty());
}

TEST(Engine, AGameThatCannotStartIsOneLineInTheLogAndAReturnToItsList)
{
    // In turn: a movie that does not exist, a movie without the child that is needed, another
    // activity class, a catalogue without the list, and a class that fails while it starts.
    const std::pair<Callback, std::string> cases[]{
        {[] { firstEntry().swf_name = "nowhere"; }, "nowhere"},
        {[] { firstEntry().star_num = "tapHand"; }, "tapAnim"},
        {[] { firstEntry().class_name = "Arrange_Act"; }, "Arrange_Act"},
        {[] {
             GameDataManager::getInstance().parse(
                 R"({"categories": [{"id": "2", "games": [{"swf_name": "a", "class_name": "DragDrop_Act"}]}]})");
         },
            "no such game"},
        {[] { spoilClass<needMissingChild>("DragDrop_Act"); }, R"(shadows_1_1.movie" lacks the child "carrier")"},
    };
    for (const auto& [spoil, complaint] : cases) {
        Session session;
        waitForStartUp(session);
        // Has to come after start-up, which brings in the catalogue that firstEntry changes, and
        // before the loading, which reads it.
        spoil();
        startLoadingGame(session, 1, 1);
        session.wait(1s);
        EXPECT_THAT(session.errors(), ElementsAre(HasSubstr(complaint)));
        EXPECT_EQ(session.screen(), "SubSelectionScreen") << complaint;
    }
}

TEST(Engine, AGameWhoseMovieFailsIsPassedOverByNextAndFromItsTileReturnsToItsListOnce)
{
    const std::string movie = "ActivitiesSWF/shadows_1_3.movie";
    // The movie is lost, unreadable, or readable but with the content of another movie. All three
    // must end alike.
    const std::function<void(const FragileAssets&)> spoils[]{
        [&](const FragileAssets& assets) { assets.lose(movie); },
        [&](const FragileAssets& assets) { assets.replace(movie, "no movie"); },
        [&](const FragileAssets& assets) {
            assets.replace(movie, *Folder(findApplicationFolder()).read("ActivitiesSWF/tapHand.movie"));
        },
    };
    auto expectNextLandsOnTheFourth = [](Session& session) {
        EXPECT_TRUE(session.waitUntil([] { return runningGame() == "shadows_1_4"; }));
        EXPECT_EQ(session.screen(), "GameScreen");
        EXPECT_THAT(session.errors(), testing::SizeIs(1));
    };
    for (const auto& spoil : spoils) {
        FragileAssets assets;
        spoil(assets);
        {
            // The Next that comes after a win.
            OpenedGame game({.game = "shadows_1_2"}, assets.options());
            game.play();
            expectNextLandsOnTheFourth(game.session);
        }
        // The session of the block above has ended by now, so the two do not run side by side.
        // This time Next is tapped in game 2 without a win.
        Session session(assets.options());
        waitForStartUp(session);
        startLoadingGame(session, 1, 2);
        session.wait(1s);
        session.tap(Player::centreOf(session.stage().require<Node>(StageChild::next)));
        expectNextLandsOnTheFourth(session);
        session.back();
        session.wait(1s);
        ASSERT_EQ(session.screen(), "SubSelectionScreen");
        EXPECT_FALSE(findClip(session.stage(), "btn3")->isVisible());
        expectNoGap(session.stage(), 36);
    }
    for (const auto& spoil : spoils) {
        FragileAssets assets;
        spoil(assets);
        Session session(assets.options());
        waitForStartUp(session);
        // Opened from its own tile, the spoilt game does not lead on to the fourth; the player
        // lands on the list again, now without that tile.
        startLoadingGame(session, 1, 3);
        session.wait(1s);
        ASSERT_EQ(session.screen(), "SubSelectionScreen");
        ASSERT_THAT(session.errors(), testing::SizeIs(1));
        EXPECT_FALSE(findClip(session.stage(), "btn3")->isVisible());
        expectNoGap(session.stage(), 36);
    }
}

TEST(Engine, BackWhileTheNextGameLoadsAbandonsIt)
{
    OpenedGame game(firstGame);
    game.session.tap(Player::centreOf(game.session.stage().require<Node>(StageChild::next)));
    game.session.back();
    // Long enough for an abandoned load to finish late and wrongly bring its game up over the
    // list.
    game.session.wait(5s);
    EXPECT_EQ(game.session.screen(), "SubSelectionScreen");
    EXPECT_FALSE(game.session.stage().find<Node>(StageChild::hand));
}

}
