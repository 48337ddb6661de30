/*
 * Picks games from the catalogue on disk and opens one in a running session by setting the app's
 * fields and asking it for a game screen, with no simulated taps. Selecting needs no session,
 * while opening waits for start-up, starts the load and then requires the running game to have an
 * activity root. The tile and category that the app expects come from layout movies, which are
 * read once and kept for the whole process.
 */
#include "playtest/Games.h"

#include "core/Global.h"
#include "core/activities_MainDoc.h"
#include "engine/GameDataManager.h"
#include "engine/GameManager.h"
#include "engine/RunningGame.h"
#include "engine/SpecialLists.h"
#include "platform/JsonObject.h"
#include "runtime/Clip.h"
#include "runtime/Movie.h"
#include "screens/Categories.h"

#include <map>
#include <set>

namespace plinkwood {

namespace {

bool isSelected(const CatalogueGame& game, const Selection& selection)
{
    // An unset list is compared as the game's own list, so it matches every game.
    return selection.list.value_or(game.list) == game.list
        && (selection.className.empty() || selection.className == game.entry.class_name)
        && (selection.game.empty() || selection.game == game.entry.swf_name);
}

// Only the layouts of the sub-category screen know which lists a category holds.
std::map<std::string, int> readCategoryOfEachTile(Session& session)
{
    std::map<std::string, int> frames;
    for (int frame = 1; frame <= categoryCount; ++frame) {
        auto path
            = fmt::format("Popups/SubCategory/SubCategory_Colourful/{}.movie", categoryOfFrame(frame).layoutMovie);
        std::string bytes = session.platform().files.read(path).value_or("");
        Movie layout(session.runtime(), path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        Ref<Clip> root = layout.makeRoot();
        // A tile name found in several categories stays with the lowest frame, since emplace keeps
        // the first entry.
        for (Clip* tile : root->require("main").require("btns").clips())
            frames.emplace(tile->name(), frame);
    }
    return frames;
}

// A list without a tile of its own is one of the surprises.
std::pair<std::string, int> tileAndCategoryOf(Session& session, int list)
{
    // Filled through the session of the first call and reused for later ones.
    static const auto frames = readCategoryOfEachTile(session);
    for (int number : {list, SpecialList::surprise}) {
        if (auto entry = frames.find(fmt::format("btn{}", number)); entry != frames.end())
            return *entry;
    }
    throw std::runtime_error(fmt::format("No category holds list {}", list));
}

}

std::vector<CatalogueGame> selectGames(const Selection& selection)
{
    // The app logs what it cannot read of the catalogue.
    std::vector<GameDataManager::GameList> lists;
    // A catalogue that cannot be parsed gives an empty result, not an exception.
    try {
        lists
            = GameDataManager::read(Folder(findApplicationFolder()).read(GameDataManager::fileName).value_or("")).lists;
    } catch (const JsonError&) {
    }

    std::vector<CatalogueGame> games;
    std::set<std::string> names;
    for (const auto& list : lists) {
        int index = 0;
        for (const GameEntry& entry : list.games) {
            // The index counts left-out and unselected games too, because it is the place in the
            // full list: if the first is left out, the second still has index 2.
            CatalogueGame game{std::stoi(list.id), ++index, entry};
            // The name is recorded last, so a game that fails the filters does not block a later
            // one of the same name.
            if (!entry.isLeftOut() && isSelected(game, selection) && names.insert(entry.swf_name).second)
                games.push_back(std::move(game));
        }
    }
    return games;
}

void waitForStartUp(Session& session)
{
    if (!session.waitUntil([] { return Global::currentScreen() != Screens::NONE; }))
        throw std::runtime_error("start-up reaches no screen");
}

void startLoadingGame(Session& session, int list, int index)
{
    session.runtime().run([&] {
        auto [tile, frame] = tileAndCategoryOf(session, list);
        theApp().individualcatclicked = theApp().get_RefinedCatBtnName_English(categoryOfFrame(frame).label);
        theApp().rhyme_name = tile;
        // For a tile "btn7" on frame 3 the text is "btn7%3". For a surprise the tile is the shared
        // one, but the list stays the caller's.
        theApp().addGameScreen(list, index, fmt::format("{}%{}", tile, frame));
    });
}

void openGame(Session& session, const CatalogueGame& game)
{
    waitForStartUp(session);
    startLoadingGame(session, game.list, game.index);
    session.wait(0ms);
    const RunningGame* running = GameManager::getInstance().game();
    if (running && running->activityRoot())
        return;
    auto errors = session.errors();
    throw std::runtime_error(errors.empty() ? "the game does not start" : errors.front());
}

}
