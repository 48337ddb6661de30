/*
 * Enters the puzzle recipes in the registry, each with its list and a number. The functions that
 * make them are declared here and defined in the puzzles' own sources, as colorGrid is.
 */
#include "games/Registry.h"

namespace content {

// A new puzzle needs a declaration here as well as its line in addPuzzleGames.
Recipe memoryCards();
Recipe pairs();
Recipe spotTheDifference();
Recipe turnTheTiles();
Recipe colorGrid();
Recipe firstSlides();
Recipe slidingPictures();
Recipe findThePicture();
Recipe wakeThemUp();
Recipe fillTheOrder();
Recipe followTheRecipe();
Recipe oddOneOut();
Recipe oddOneAtTheBooth();
Recipe counting();

void addPuzzleGames(Registry& games)
{
    games.add(List{2}, 30, memoryCards());
    games.add(List{7}, 30, pairs());
    games.add(List{11}, 26, spotTheDifference());
    games.add(List{12}, 26, turnTheTiles());
    games.add(List{13}, 20, colorGrid());
    games.add(List{19}, 12, firstSlides());
    games.add(List{14}, 26, slidingPictures());
    games.add(List{4}, 30, findThePicture());
    games.add(List{5}, 20, wakeThemUp());
    games.add(List{17}, 10, fillTheOrder());
    games.add(List{36}, 24, followTheRecipe());
    games.add(List{3}, 30, oddOneOut());
    games.add(List{50}, 4, oddOneAtTheBooth());
    games.add(List{6}, 24, counting());
}

}
