#include "playtest/players/Players.h"

namespace plinkwood {

void playBrushThrough(Player&);
void playPowderThrough(Player&);
void playWashing(Player&);

std::vector<PlayerScript> paintPlayers()
{
    return {
        {"BrushThrough_Act", playBrushThrough},
        {"PowderThrough_Act", playPowderThrough},
        {"WashingAct", playWashing},
    };
}

}
