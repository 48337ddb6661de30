#include "engine/GameMovies.h"

#include "engine/GameDataManager.h"

namespace plinkwood {

void GameMovies::load(const GameEntry& entry, Callback onLoaded, Callback onFailed)
{
    m_names = {entry.bg_name, entry.hand_exp, entry.star_num, entry.victory_num, entry.swf_name};
    m_onLoaded = std::move(onLoaded);
    m_onFailed = std::move(onFailed);
    loadFrom(entry.bg_name.empty() ? Hand : Background);
}

void GameMovies::loadFrom(std::size_t role)
{
    if (role == RoleCount) {
        m_onLoaded();
        return;
    }
    m_loaders[role].loadOrElse(
        "ActivitiesSWF/" + m_names[role] + ".movie", [this, role](Ref<Clip>) { loadFrom(role + 1); }, m_onFailed);
}

void GameMovies::unload()
{
    for (AssetLoader& loader : m_loaders)
        loader.unloadLoader();
}

}
