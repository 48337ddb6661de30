#include "playtest/players/Players.h"

namespace plinkwood {

std::vector<PlayerScript> tapPlayers()
{
    return {

    };
}

}
