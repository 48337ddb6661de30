#pragma once

#include "core/AssetLoader.h"
#include "core/MovieParts.h"
#include "engine/GameDataManager.h"
#include "runtime/Scope.h"

#include <array>

namespace plinkwood {

// The five movies of a game, loaded one after another.
class GameMovies {
public:
    // In the order of loading.
    enum Role { Background, Hand, Star, Victory, Activity, RoleCount };

    // The movies that games of more than one name load, each with the children that the game screen takes from it:
    // the backgrounds, hands, stars and victories that many games share. A game's own movie is not among them.
    static std::vector<MovieParts> sharedMovies(const std::vector<GameDataManager::GameList>&);

    // Exactly one of the callbacks runs, in a later turn, unless the movies are unloaded first.
    void load(const GameEntry&, Callback onLoaded, Callback onFailed);
    void unload();

    // Only the background can be absent once the movies have loaded.
    const Ref<Clip>& root(Role role) const { return m_loaders[role].root(); }

private:
    void loadFrom(std::size_t role);

    std::array<std::string, RoleCount> m_names;
    std::array<AssetLoader, RoleCount> m_loaders;
    Callback m_onLoaded;
    Callback m_onFailed;
};

}
