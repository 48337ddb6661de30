#include "playtest/Games.h"

#include "core/Global.h"
#include "engine/GameManager.h"
#include "engine/RunningGame.h"
#include "playtest/OpenGame.h"

#include <set>

namespace plinkwood {

namespace {

bool isSelected(const CatalogueGame& game, const Selection& selection)
{
    return selection.list.value_or(game.list) == game.list
        && (selection.className.empty() || selection.className == game.entry.class_name)
        && (selection.game.empty() || selection.game == game.entry.swf_name);
}

}

std::vector<CatalogueGame> selectGames(const Selection& selection)
{
    GameDataManager catalogue;
    catalogue.parse(Folder(findApplicationFolder()).read(GameDataManager::fileName).value_or(""));

    std::vector<CatalogueGame> games;
    std::set<std::string> names;
    for (const auto& list : catalogue.lists()) {
        int index = 0;
        for (const GameEntry& entry : list.games) {
            CatalogueGame game{std::stoi(list.id), ++index, entry};
            if (isSelected(game, selection) && names.insert(entry.swf_name).second)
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

void openGame(Session& session, const CatalogueGame& game)
{
    waitForStartUp(session);
    openGame(session, game.list, game.index);
    session.wait(0ms);
    const RunningGame* running = GameManager::getInstance().game();
    if (running && running->activityRoot())
        return;
    auto errors = session.errors();
    throw std::runtime_error(errors.empty() ? "the game does not start" : errors.front());
}

}
