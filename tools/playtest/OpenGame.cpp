#include "playtest/OpenGame.h"

#include "core/activities_MainDoc.h"
#include "engine/GameDataManager.h"
#include "engine/SpecialLists.h"
#include "playtest/Session.h"
#include "runtime/Clip.h"
#include "runtime/Movie.h"
#include "screens/Categories.h"

namespace plinkwood {

namespace {

// Only the layouts of the sub-category screen know which lists a category holds.
bool hasTile(Session& session, const Category& category, const std::string& tile)
{
    auto path = fmt::format("Popups/SubCategory/SubCategory_Colourful/{}.movie", category.layoutMovie);
    std::string bytes = session.platform().files.read(path).value_or("");
    Movie layout(session.runtime(), path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    return layout.makeRoot()->require("main").require("btns").find(tile) != nullptr;
}

// A list without a tile of its own is one of the surprises.
std::pair<std::string, int> tileAndCategoryOf(Session& session, int list)
{
    for (int number : {list, SpecialList::surprise}) {
        std::string tile = fmt::format("btn{}", number);
        for (int frame = 1; frame <= categoryCount; ++frame) {
            if (hasTile(session, categoryOfFrame(frame), tile))
                return {tile, frame};
        }
    }
    throw std::runtime_error(fmt::format("No category holds list {}", list));
}

}

bool openGame(Session& session, std::string_view swfName)
{
    if (session.hasQuit() || !session.waitUntil([&] { return !session.screen().empty(); }))
        return false;
    for (const auto& [id, games] : GameDataManager::getInstance().lists()) {
        if (auto game = std::ranges::find(games, swfName, &GameEntry::swf_name); game != games.end()) {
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
        app.addGameScreen(list, index, fmt::format("{}%{}", tile, frame));
    });
}

}
