#include "app/Preparations.h"
#include "app/Visitor.h"
#include "core/CatalogueShape.h"
#include "core/Global.h"
#include "core/activities_MainDoc.h"
#include "engine/ActivityRegistry.h"
#include "engine/SpecialLists.h"
#include "platform/StartError.h"
#include "playtest/Monkey.h"
#include "playtest/ReturningUser.h"
#include "playtest/Trial.h"
#include "playtest/players/Players.h"
#include "promotion/PromoFilm.h"
#include "services/Achievements.h"
#include "services/AchievementsScreen.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace plinkwood {

namespace fs = std::filesystem;

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool isSanitized = true;
#else
constexpr bool isSanitized = false;
#endif

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(names);
    return names;
}

std::string rubbish(Random& random)
{
    std::string bytes(3000, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random.below(256)); });
    return bytes;
}

// Without any of these the app cannot work, and does not start.
const std::vector<std::string> essentialFiles{"settings.json", "AllButtons/Activity_DATA/game_data.json",
    "AppSWFs/loadFontsNew.movie", "TitleText.json", "Localisation_PopUp.json", "OnBoardingCloudText.json"};

// The layouts of the home screen, the strip of categories, each category's screen and each game list.
std::vector<std::string> menuLayouts()
{
    std::vector<std::string> layouts{
        "Popups/PopupsSWFs/HomeScreen_new.movie", "Popups/PopupsSWFs/RefinedCatSelectionScreen.movie"};
    for (const std::string& file : filesIn(findApplicationFolder())) {
        if (file.starts_with("Popups/SubCategory/SubCategory_Colourful/") || file.starts_with("SubSelectionSwf/"))
            layouts.push_back(file);
    }
    return layouts;
}

// The movies that the menus load besides their layouts: the pop-ups that their buttons open, the buttons' own movies,
// the promotional films, the built-in graphics and the overlays.
std::vector<std::string> menuMovies()
{
    // Walked by tests of their own: the first run's pages, the questions on leaving a game, and the page of the
    // promotion feed that comes before the home screen.
    constexpr std::string_view walkedElsewhere[]{
        "CustomCloud_Onboarding", "GameExitPopup", "nativepopup", "WagglebeeStyle_Moreapp"};
    const auto layouts = menuLayouts();
    std::vector<std::string> movies;
    for (const std::string& file : filesIn(findApplicationFolder())) {
        bool isOfTheMenus = file.starts_with("AppSWFs/") || file.starts_with("Popups/PopupsSWFs/");
        if (isOfTheMenus && file.ends_with(".movie") && std::ranges::count(essentialFiles, file) == 0
            && std::ranges::count(layouts, file) == 0
            && std::ranges::none_of(
                walkedElsewhere, [&](std::string_view name) { return file.find(name) != file.npos; }))
            movies.push_back(file);
    }
    return movies;
}

// Where the store links and mails lead, so that a tile or button that opens one can be seen to. The promotional tiles
// come with the adverts.
SessionOptions withStoreLinks(SessionOptions options)
{
    options.settings = R"({"store_address": "http://127.0.0.1:8000", "sibling_package_id": "example.sibling",
        "support_address": "help@example.org",
        "promoted_package_ids": {"Vornhelm": "example.a", "Coloring": "example.b", "GlimmerhornPreschool": "example.c",
        "Sorrelpip": "example.d", "Pebbleroo": "example.e", "Rumblepaw": "example.f", "Skilletpop": "example.g",
        "Zestaloo": "example.h", "MarrowfenBakery": "example.i"}})";
    return withAdverts(AdNetwork::Second, options);
}

// The tiles in sight, named by the mark and a number.
std::vector<std::string> tilesInSight(const Container& parent, std::string_view mark)
{
    std::vector<std::string> names;
    for (const auto& child : parent.childList()) {
        const auto* container = child->as<Container>();
        if (!container || !container->isVisible())
            continue;
        std::string_view name = container->name();
        if (name.starts_with(mark) && name.size() > mark.size()
            && std::ranges::all_of(name.substr(mark.size()), [](char c) { return std::isdigit(c); }))
            names.emplace_back(name);
        else
            std::ranges::move(tilesInSight(*container, mark), std::back_inserter(names));
    }
    return names;
}

std::size_t linkCount(const Visitor& child)
{
    return child.namesOf(Journal::Kind::Url).size();
}

// Each shows its film, or opens its app's store page.
void tryEveryPromotion(Visitor& child)
{
    for (const std::string& tile : tilesInSight(child.stage(), "MoreAppBtn")) {
        SCOPED_TRACE(tile);
        const auto links = linkCount(child);
        child.choose(tile);
        child.wait(1s);
        if (PromoFilm::getInstance().isOpen()) {
            EXPECT_NO_THROW(child.clip("clip"));
            child.back();
            child.wait(1s);
        } else {
            EXPECT_EQ(linkCount(child), links + 1);
        }
        EXPECT_FALSE(PromoFilm::getInstance().isOpen());
        EXPECT_EQ(child.screen(), "SubCategoryScreen");
    }
}

// From the home screen to every game list, by touches: throws where a tile leads nowhere. Ends on the category screen.
void visitEveryGameList(Visitor& child)
{
    try {
        child.goToCategories();
    } catch (const std::runtime_error&) {
        // The plain home screen has its play button in the middle.
        child.tap(child.stage().centre());
        child.awaitScreen("SelectionScreen");
    }
    const auto categories = tilesInSight(child.stage(), "btn_");
    ASSERT_EQ(categories.size(), 8u);
    for (const std::string& category : categories) {
        child.choose(category);
        child.awaitScreen("SubCategoryScreen");
        tryEveryPromotion(child);
        for (const std::string& list : tilesInSight(child.stage(), "btn")) {
            if (list == "btn" + std::to_string(SpecialList::piano))
                continue;
            child.choose(list);
            child.awaitScreen("SubSelectionScreen");
            child.back();
            child.awaitScreen("SubCategoryScreen");
        }
        child.back();
        child.awaitScreen("SelectionScreen");
    }
}

void expectHome(Visitor& parent)
{
    parent.wait(1s);
    EXPECT_EQ(parent.screen(), "Homescreen");
    EXPECT_EQ(parent.popup(), "");
}

// Every button for parents on the home screen opens what it leads to, as do the buttons of the settings and the rating
// that lead further, and the home screen comes back after each.
void tryEveryButtonOfTheHomeScreen(Visitor& parent)
{
    expectHome(parent);
    parent.passGate("setting");
    EXPECT_EQ(parent.screen(), "SettingScreen");
    parent.tapOn(parent.button("LangdropDownBtn"));
    EXPECT_NO_THROW(parent.clip("lang1"));
    parent.back();
    expectHome(parent);

    parent.passGate("RateUsBtn");
    EXPECT_EQ(parent.popup(), "RateUsPopup");
    parent.tapOn(parent.clip("star_1"));
    parent.tapOn(parent.clip("submitButton"));
    parent.wait(1s);
    EXPECT_EQ(parent.popup(), "FeedBackPopup");
    parent.back();
    expectHome(parent);

    parent.tapOn(parent.button("AchievementsBtn"));
    parent.wait(1s);
    EXPECT_TRUE(AchievementsScreen::getInstance().isOpen());
    parent.back();
    expectHome(parent);

    parent.back();
    parent.wait(1s);
    EXPECT_EQ(parent.popup(), "AppExitPopup");
    parent.back();
    expectHome(parent);
}

// The sibling app's button opens its store page, or after a few visits of the home screen it is still left out, with
// one line in the log.
void trySiblingButton(Visitor& parent, const std::string& damagedFile)
{
    const auto links = linkCount(parent);
    const Clip* button = nullptr;
    try {
        button = &parent.clip("MoreAppSc");
    } catch (const std::runtime_error&) {
    }
    if (button) {
        // Its picture, since the middle of the whole is clear.
        parent.tapOn(button->childAt(1));
        EXPECT_EQ(linkCount(parent), links + 1);
    } else {
        const std::string name = fs::path(damagedFile).stem();
        EXPECT_THAT(parent.errors(), testing::Contains(testing::HasSubstr(name)).Times(1));
    }
    expectHome(parent);
}

// From the category screen by its Home button and by Back.
void returnHomeTwice(Visitor& child)
{
    child.tapOn(child.button("HomeBtn"));
    child.awaitScreen("Homescreen");
    child.goToCategories();
    child.back();
    child.awaitScreen("Homescreen");
}

// Loses the file, garbles it and puts another movie in its place, in turn: each time the app stops at start and names
// the file, or starts on the home screen and the walk passes.
void expectNamedOrWalked(const FragileAssets& assets, const SessionOptions& options, const std::string& file,
    const std::function<void(Visitor&)>& walk)
{
    const std::string anotherMovie = *Folder(findApplicationFolder()).read("ActivitiesSWF/tapHand.movie");
    for (const std::string& spoilt : {std::string("lost"), std::string("no movie"), anotherMovie}) {
        SCOPED_TRACE(file + (spoilt == "lost" ? " lost" : spoilt == anotherMovie ? " another movie" : " garbled"));
        spoilt == "lost" ? assets.lose(file) : assets.replace(file, spoilt);
        try {
            Visitor child(options);
            EXPECT_NO_THROW(walk(child));
        } catch (const StartError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(assets.options().assetFolder + "/" + file));
        }
    }
    assets.replace(file, *Folder(findApplicationFolder()).read(file));
}

// The movies of the game screen that games of more than one name load, each with the first game that loads it.
std::vector<std::pair<std::string, CatalogueGame>> moviesThatGamesShare()
{
    std::map<std::string, std::set<std::string>> gamesOf;
    std::map<std::string, CatalogueGame> firstGameOf;
    for (const CatalogueGame& game : selectGames({})) {
        const GameEntry& entry = game.entry;
        for (const std::string& movie : {entry.bg_name, entry.hand_exp, entry.star_num, entry.victory_num}) {
            if (movie.empty())
                continue;
            const std::string file = "ActivitiesSWF/" + movie + ".movie";
            gamesOf[file].insert(entry.swf_name);
            firstGameOf.try_emplace(file, game);
        }
    }
    std::vector<std::pair<std::string, CatalogueGame>> shared;
    for (const auto& [file, games] : gamesOf) {
        if (games.size() > 1)
            shared.emplace_back(file, firstGameOf.at(file));
    }
    return shared;
}

double residentPages()
{
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident;
}

// The work is dealt out to several tests, which run side by side.
class Endurance : public testing::TestWithParam<int> {
public:
    static constexpr int hands = 8;

protected:
    template<typename T>
    static std::vector<T> myShareOf(const std::vector<T>& all, std::size_t takeOneIn = 1)
    {
        std::vector<T> share;
        for (std::size_t index = GetParam() * takeOneIn; index < all.size(); index += hands * takeOneIn)
            share.push_back(all[index]);
        return share;
    }
};

INSTANTIATE_TEST_SUITE_P(, Endurance, testing::Range(0, Endurance::hands));

}

// `playtest play` does this for every game; here it is done where the sanitizers watch.
TEST_P(Endurance, EveryClassHasGamesThatStandTheirTrials)
{
    for (const ActivityClass& activity : myShareOf(ActivityRegistry().classes())) {
        auto games = selectGames({.className = std::string(activity.name)});
        ASSERT_FALSE(games.empty()) << activity.name;
        Session session;
        EXPECT_NO_THROW(runAllTrials(session, games[games.size() / 2], 1)) << activity.name;
    }
}

TEST_P(Endurance, NoLostOrSpoiltFileOfTheAppStrandsTheChild)
{
    auto files = filesIn(findApplicationFolder());
    const auto layouts = menuLayouts();
    std::erase_if(files, [&layouts](const std::string& file) {
        return file.ends_with(".mp3") || file.starts_with("ActivitiesSWF/") || file.starts_with("SubSelectionSwf/")
            || file.starts_with('.') || std::ranges::count(essentialFiles, file) > 0
            || std::ranges::count(layouts, file) > 0;
    });
    Random random(GetParam());
    FragileAssets assets;
    for (const std::string& file : myShareOf(files, isSanitized ? 4 : 1)) {
        for (bool isLost : {true, false}) {
            SCOPED_TRACE(file + (isLost ? " lost" : " spoilt"));
            isLost ? assets.lose(file) : assets.replace(file, rubbish(random));
            // The pop-ups of the menus are checked at start.
            try {
                Session session(isLost ? assets.options() : asReturningUser(assets.options()));
                EXPECT_NO_THROW(Monkey(session, random.below(1000), {.expectsErrors = true}).play(2min));
            } catch (const StartError& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(assets.options().assetFolder + "/" + file));
            }
        }
        assets.replace(file, *Folder(findApplicationFolder()).read(file));
    }
}

TEST(Installation, WithoutAFileThatItCannotWorkWithoutTheAppStopsAndNamesIt)
{
    FragileAssets assets;
    Random random(1);
    std::string anotherMovie = *Folder(findApplicationFolder()).read("ActivitiesSWF/tapHand.movie");
    for (const std::string& file : essentialFiles) {
        for (const std::string& spoilt : {std::string("lost"), rubbish(random), std::string("{}"), anotherMovie}) {
            SCOPED_TRACE(file + (spoilt == "lost" ? " lost" : " spoilt"));
            spoilt == "lost" ? assets.lose(file) : assets.replace(file, spoilt);
            try {
                Session session(assets.options());
                ADD_FAILURE() << "the app started";
            } catch (const StartError& error) {
                EXPECT_THAT(error.what(),
                    testing::AllOf(testing::HasSubstr(assets.options().assetFolder + "/" + file),
                        testing::Not(testing::HasSubstr("\n"))));
            }
        }
        assets.replace(file, *Folder(findApplicationFolder()).read(file));
    }
    EXPECT_NO_THROW(Session(assets.options()));
}

TEST_P(Endurance, WithoutTheLayoutOfAMenuTheAppStopsAndNamesItOrEveryGameListIsReached)
{
    FragileAssets assets;
    for (const std::string& file : myShareOf(menuLayouts()))
        expectNamedOrWalked(assets, assets.options(), file, visitEveryGameList);
}

TEST_P(Endurance, WithoutAMovieThatTheMenusLoadTheAppStopsAndNamesItOrEveryButtonAnswers)
{
    FragileAssets assets;
    const SessionOptions options = withStoreLinks(assets.options());
    for (const std::string& file : myShareOf(menuMovies())) {
        expectNamedOrWalked(assets, options, file, [&file](Visitor& child) {
            tryEveryButtonOfTheHomeScreen(child);
            visitEveryGameList(child);
            returnHomeTwice(child);
            trySiblingButton(child, file);
        });
    }
}

TEST_P(Endurance, WithoutAMovieThatManyGamesLoadTheAppStopsAndNamesItOrTheirGamesOpen)
{
    const auto shared = moviesThatGamesShare();
    ASSERT_THAT(shared, testing::Contains(testing::Key("ActivitiesSWF/starBurst.movie")));
    FragileAssets assets;
    for (const auto& share : myShareOf(shared)) {
        const auto& game = share.second;
        expectNamedOrWalked(assets, assets.options(), share.first, [&game](Visitor& child) {
            openGame(child, game);
            child.wait(1s);
            EXPECT_EQ(child.screen(), "GameScreen");
            EXPECT_THAT(child.errors(), testing::IsEmpty());
        });
    }
}

TEST_P(Endurance, AGameWithoutAnyOfItsSoundsStillEnds)
{
    FragileAssets assets;
    for (const std::string& file : filesIn(findApplicationFolder())) {
        if (file.ends_with(".mp3"))
            assets.lose(file);
    }
    for (const ActivityClass& activity : myShareOf(ActivityRegistry().classes(), isSanitized ? 4 : 1)) {
        PlayerScript script = scriptFor(activity.name);
        if (script.goal == PlayerScript::Goal::FreePlay)
            continue;
        Session session(assets.options());
        openGame(session, selectGames({.className = std::string(activity.name)}).at(0));
        Player player(session, Player::MissingSounds::CountAsHeard);
        EXPECT_NO_THROW({
            player.wait(700ms);
            script.play(player);
            player.waitUntil("the report", [&] { return player.hasReported(); });
        }) << activity.name;
    }
}

TEST(Stamina, AnySpoiltStoredFileIsSetAside)
{
    TemporaryFolder data;
    Random random(1);
    {
        Session session({.dataFolder = data.path()});
        Monkey(session, 1).play(5min);
    }
    auto files = filesIn(data.path());
    ASSERT_GE(files.size(), 5u);
    for (const std::string& file : files) {
        Folder(data.path()).write(file, rubbish(random));
        Session session({.dataFolder = data.path()});
        EXPECT_NO_THROW(Monkey(session, random.below(1000)).play(1min)) << file;
    }
}

TEST(Stamina, MemoryAfter500GamesIsWithinATenthOfThatAfter50)
{
    if (isSanitized)
        GTEST_SKIP() << "the sanitizer holds on to freed memory";
    auto games = selectGames({});
    Random(1).shuffle(games);
    Session session;
    double after50 = 0;
    for (int played = 1; played <= 500; ++played) {
        playToTheEnd(session, games.at(played), [&](Moment) { session.render(); });
        session.takeEvents();
        if (played == 50)
            after50 = residentPages();
    }
    EXPECT_LT(residentPages(), after50 * 1.1);
}

TEST(Stamina, TheLastGameOfTheCatalogueCompletesTheLastCategory)
{
    auto games = selectGames({});
    std::erase_if(games, [](auto& game) {
        // A colouring page has no end either, but counts itself after a while.
        const auto& entry = game.entry;
        return entry.class_name != "ColoringPages" && !scriptFor(entry.class_name).hasEnd(entry.swf_name);
    });
    EXPECT_EQ(ActivityRegistry().classes().size(), 70u);

    Session session;
    int openList = 0;
    auto isSuperstar = [&] {
        return session.platform()
            .storage.open("UserDetails")
            .json("achievements")
            .contains(ACH_ALL_CATEGORIES_COMPLETED.id());
    };
    for (const CatalogueGame& game : games) {
        if (std::exchange(openList, game.list) != game.list)
            openGame(session, game);
        ASSERT_FALSE(isSuperstar());
        theApp().btnnumber = game.entry.swf_name;
        Global::gameCompleted();
    }
    std::size_t total = 0;
    for (const CatalogueCategory& category : CatalogueShape::getInstance().categories)
        total += category.games;
    EXPECT_EQ(games.size(), total);
    EXPECT_TRUE(isSuperstar());
}

}
