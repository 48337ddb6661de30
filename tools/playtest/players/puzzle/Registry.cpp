/*
 * Lists the class names of the puzzle games with the function that plays each, and for some the
 * function that gives the nodes of the board. Several classes can share a player, as the two of
 * matching and the two of odd one out do. Entries that name no board leave it at its default.
 */
#include "playtest/players/Players.h"

namespace plinkwood {

// These declarations take the place of a header. If the parameters of a definition change, its
// line here must follow, or the linking fails though both files compile.
void playCubicPuzzle(Player&);
std::vector<const Node*> tilesBoard(Player&);
void playFindTheDifference(Player&);
std::vector<const Node*> twinPicturesBoard(Player&);
void playMatchObjects(Player&);
void playMatrixGame(Player&);
std::vector<const Node*> matrixBoard(Player&);
void playMemoryCards(Player&);
std::vector<const Node*> slidingPictureBoard(Player&);
std::vector<const Node*> memoryCardsBoard(Player&);
void playSlidingPuzzle(Player&);
void playCountObjects(Player&);
void playFindGivenObject(Player&);
void playFindAndDrag(Player&);
void playFindAndCook(Player&);
void playFindObjToPlay(Player&);
void playOddOneOut(Player&);

std::vector<PlayerScript> puzzlePlayers()
{
    return {
        {.className = "CubicPuzzle_Act", .play = playCubicPuzzle, .board = tilesBoard},
        {.className = "FindTheDifference", .play = playFindTheDifference, .board = twinPicturesBoard},
        {"MatchObjects_Act", playMatchObjects},
        {"MatchObjects_Act1", playMatchObjects},
        {.className = "MatrixGame", .play = playMatrixGame, .board = matrixBoard},
        {.className = "MemoryCards", .play = playMemoryCards, .board = memoryCardsBoard},
        {.className = "SlidingPuzzle_Act", .play = playSlidingPuzzle, .board = slidingPictureBoard},
        {"CountObjects_Act", playCountObjects},
        {"FindGivenObject_Act", playFindGivenObject},
        {"FindGivenObject_ActDrag", playFindAndDrag},
        {"FindGivenObject_ActDrag_Cooking", playFindAndCook},
        {"FindObjToPlay_Act", playFindObjToPlay},
        {"OddOneOut_Act", playOddOneOut},
        {"OddOneOut_Carnival", playOddOneOut},
    };
}

}
