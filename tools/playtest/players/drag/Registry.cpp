#include "playtest/players/Players.h"

namespace plinkwood {

void playDragDrop(Player&);
void playDressup(Player&);
void playMatchingWithAnimation(Player&);
void playTappingWithAnimation(Player&);

std::vector<PlayerScript> dragPlayers()
{
    return {
        {"DragDrop_Act", playDragDrop},
        {"Dressup_Act", playDressup},
        {"MatchingGame_withAnimation", playMatchingWithAnimation},
        {"TappingGame_withAnimation", playTappingWithAnimation},
    };
}

}
