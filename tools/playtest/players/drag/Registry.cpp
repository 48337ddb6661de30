#include "playtest/players/Players.h"

namespace plinkwood {

void playDragDrop(Player&);

std::vector<PlayerScript> dragPlayers()
{
    return {
        {"DragDrop_Act", playDragDrop},
    };
}

}
