#include "playtest/players/Players.h"

namespace plinkwood {

void playCubicPuzzle(Player&);
void playFindTheDifference(Player&);
void playMatchObjects(Player&);
void playMatrixGame(Player&);
void playMemoryCards(Player&);
void playSlidingPuzzle(Player&);

std::vector<PlayerScript> puzzlePlayers()
{
    return {
        {"CubicPuzzle_Act", playCubicPuzzle},
        {"FindTheDifference", playFindTheDifference},
        {"MatchObjects_Act", playMatchObjects},
        {"MatchObjects_Act1", playMatchObjects},
        {"MatrixGame", playMatrixGame},
        {"MemoryCards", playMemoryCards},
        {"SlidingPuzzle_Act", playSlidingPuzzle},
    };
}

}
