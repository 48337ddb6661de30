#pragma once

#include "kit/Backdrops.h"

#include <functional>
#include <map>
#include <string>

namespace content {

struct ListedGame {
    std::string name;
    std::optional<Backdrop> backdrop;
    // Reads the game's own picture from the cache, so call it inside a job. It may be of any size and place.
    std::function<Art()> tile;
};

struct GameList {
    // In playing order.
    std::vector<ListedGame> games;
    // Changes whenever the games or their tiles do: put it in the key of a job that shows them.
    std::string key;
};

// The games that have been made, by list number, the surprise medleys included. A list without games is not in it.
using Catalogue = std::map<int, GameList>;

}
