/*
 * Opens a catalogue game in a running session, by name or by list and index, by setting the app's
 * fields and asking it for a game screen. The search by name waits for a screen, takes the first
 * match and hands its place to the other form, which finds the tile and category in the layout
 * movies. Neither waits for the game to load.
 */
#include "playtest/OpenGame.h"

#include "core/activities_MainDoc.h"
#include "engine/GameDataManager.h"
#include "engine/SpecialLists.h"
#include "playtest/Session.h"
#include "runtime/Clip.h"
#include "runtime/Movie.h"
#include "screens/Categories.h"

#include <map>

namespace plinkwood {

namespace {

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
        // The first category to hold a tile name keeps it.
        for (Clip* tile : root->require("main").require("btns").clips())
            frames.emplace(tile->name(), frame);
    }
    return frames;
}

// A list without a tile of its own is one of the surprises.
std::pair<std::string, int> tileAndCategoryOf(Session& session, int list)
{
    // Read on the first call only, then shared by later sessions.
    static const auto frames = readCategoryOfEachTile(session);
    for (int number : {list, SpecialList::surprise}) {
        if (auto entry = frames.find(fmt::format("btn{}", number)); entry != frames.end())
            return *entry;
    }
    throw std::runtime_error(fmt::format("No category holds list {}", list));
}

}

bool openGame(Session& session, std::string_view swfName)
{
    // False also covers a session that has quit or shows no screen while waiting.
    if (session.hasQuit() || !session.waitUntil([&] { return !session.screen().empty(); }))
        return false;
    for (const auto& [id, games] : GameDataManager::getInstance().lists()) {
        if (auto game = std::ranges::find(games, swfName, &GameEntry::swf_name); game != games.end()) {
            // The offset counts from 0 and the index from 1, so the third entry, at offset 2, is
            // passed as 3.
            openGame(session, std::stoi(id), static_cast<int>(game - games.begin()) + 1);
            return true;
        }
    }
    return false;
}

void openGame(Session& session, int list, int index)
{
    session.runtime().run([&] {
        auto [tile, frame] = tileAndCategoryOf(session, list);
        auto& app = activities_MainDoc::getInstance();
        app.individualcatclicked = app.get_RefinedCatBtnName_English(categoryOfFrame(frame).label);
        app.rhyme_name = tile;
        // The list stays the caller's even when the tile is the shared surprise one.
        app.addGameScreen(list, index, fmt::format("{}%{}", tile, frame));
    });
}

}
