/*
 * Loads the five movies of one game in a chain, where each success starts the next loader and the
 * first failure ends the chain. Apart from that, it works out from the catalogue's lists which
 * movies several games have in common.
 */
#include "engine/GameMovies.h"

#include <map>
#include <set>

namespace plinkwood {

namespace {

std::string pathOf(const std::string& name)
{
    return "ActivitiesSWF/" + name + ".movie";
}

}

std::vector<MovieParts> GameMovies::sharedMovies(const std::vector<GameDataManager::GameList>& lists)
{
    // Sets, so that a game that stands in two lists under one swf_name still counts as one user of
    // a movie.
    struct Use {
        std::set<std::string> games;
        std::set<std::string> children;
    };
    std::map<std::string, Use> uses;
    for (const GameDataManager::GameList& list : lists) {
        for (const GameEntry& game : list.games) {
            if (game.isLeftOut())
                continue;
            const std::pair<const std::string&, const char*> movies[]{{game.bg_name, "bg"}, {game.hand_exp, "hand_exp"},
                {game.star_num, "tapAnim"}, {game.victory_num, "bgameover"}};
            for (const auto& [name, child] : movies) {
                if (name.empty())
                    continue;
                uses[name].games.insert(game.swf_name);
                uses[name].children.insert(child);
            }
        }
    }
    std::vector<MovieParts> shared;
    for (const auto& [name, use] : uses) {
        if (use.games.size() > 1)
            shared.push_back({pathOf(name), {use.children.begin(), use.children.end()}});
    }
    return shared;
}

void GameMovies::load(const GameEntry& entry, Callback onLoaded, Callback onFailed)
{
    m_names = {entry.bg_name, entry.hand_exp, entry.star_num, entry.victory_num, entry.swf_name};
    m_onLoaded = std::move(onLoaded);
    m_onFailed = std::move(onFailed);
    // Without a background the chain starts at role 1, and the first loader is left alone.
    loadFrom(entry.bg_name.empty() ? Hand : Background);
}

void GameMovies::loadFrom(std::size_t role)
{
    if (role == RoleCount) {
        m_onLoaded();
        return;
    }
    // After the activity, role 4, this asks for role 5, which equals RoleCount and so reports
    // success.
    m_loaders[role].loadOrElse(
        pathOf(m_names[role]), [this, role](Ref<Clip>) { loadFrom(role + 1); }, m_onFailed);
}

void GameMovies::unload()
{
    for (AssetLoader& loader : m_loaders)
        loader.unloadLoader();
}

}
