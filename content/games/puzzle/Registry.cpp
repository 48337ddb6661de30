#include "games/Registry.h"

namespace content {

Recipe memoryCards();
Recipe pairs();
Recipe spotTheDifference();
Recipe turnTheTiles();
Recipe colorGrid();
Recipe firstSlides();
Recipe slidingPictures();

void addPuzzleGames(Registry& games)
{
    games.add(List{2}, 30, memoryCards());
    games.add(List{7}, 30, pairs());
    games.add(List{11}, 26, spotTheDifference());
    games.add(List{12}, 26, turnTheTiles());
    games.add(List{13}, 20, colorGrid());
    games.add(List{19}, 12, firstSlides());
    games.add(List{14}, 26, slidingPictures());
}

}
