#include "playtest/players/Players.h"

namespace plinkwood {

void playTapToOpen(Player&);
void playWhackAMole(Player&);
void playTapToPlay(Player&);
void playTapToProgress(Player&);
void playBallThrow(Player&);

std::vector<PlayerScript> tapPlayers()
{
    return {
        {"GiftBox", playTapToOpen},
        {"SurpriseEgg", playTapToOpen},
        {"TappingGame", playTapToOpen},
        {"WhackAMole_Act", playWhackAMole},
        {"TapToPlay_Act", playTapToPlay},
        {"TapToProgress_Act", playTapToProgress},
        {"Tap_ballHit_Carnival", playBallThrow},
    };
}

}
