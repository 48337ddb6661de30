#include "playtest/players/Players.h"

namespace plinkwood {

void playDragDrop(Player&);
void playDressup(Player&);

std::vector<PlayerScript> dragPlayers()
{
    return {
        {"DragDrop_Act", playDragDrop},
        {"Dressup_Act", playDressup},
    };
}

}
