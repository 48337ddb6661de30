/*
 * Fills the registry with the drag games: addDragGames calls each recipe function once and adds
 * the result under a list and a number. Several games can share a list, as the six under List{50}
 * do.
 */
#include "games/Registry.h"

namespace content {

// The recipes are declared here by hand, so a name that matches no definition shows up only when
// the program is linked. Each definition has to be in namespace content but outside its unnamed
// namespace, as cashMachine is. A new game needs a declaration here and a line in addDragGames.
Recipe sortByColor();
Recipe sortByKind();
Recipe sortByPlace();
Recipe sortByShape();
Recipe whereDoesItGo();
Recipe toolsOfTheTrade();
Recipe tidyUp();
Recipe recycling();
Recipe oneForEach();
Recipe shadowMatch();
Recipe dressThePuppy();
Recipe feedingTime();
Recipe cashMachine();
Recipe littleScientist();
Recipe dressForWork();
Recipe dressForCarnival();
Recipe jigsaw();
Recipe smallToBig();
Recipe twoHalves();
Recipe puppyCare();
Recipe buildFromTray();
Recipe buildFromPanel();
Recipe layerCake();
Recipe littleChef();
Recipe fairRides();
Recipe bigWheel();
Recipe fairStalls();
Recipe allAboard();
Recipe shadowShow();

void addDragGames(Registry& games)
{
    games.add(List{26}, 44, sortByColor());
    games.add(List{41}, 22, sortByKind());
    games.add(List{41}, 22, sortByPlace());
    games.add(List{42}, 34, sortByShape());
    games.add(List{43}, 34, whereDoesItGo());
    games.add(List{15}, 24, toolsOfTheTrade());
    games.add(List{49}, 12, tidyUp());
    games.add(List{49}, 12, recycling());
    games.add(List{18}, 14, oneForEach());
    games.add(List{1}, 36, shadowMatch());
    games.add(List{20}, 1, dressThePuppy());
    games.add(List{37}, 24, feedingTime());
    games.add(List{17}, 6, cashMachine());
    games.add(List{22}, 18, littleScientist());
    games.add(List{10}, 24, dressForWork());
    games.add(List{50}, 2, dressForCarnival());
    games.add(List{9}, 36, jigsaw());
    games.add(List{44}, 32, smallToBig());
    games.add(List{8}, 26, twoHalves());
    games.add(List{20}, 8, puppyCare());
    games.add(List{16}, 12, buildFromTray());
    games.add(List{16}, 12, buildFromPanel());
    games.add(List{38}, 12, layerCake());
    games.add(List{35}, 27, littleChef());
    games.add(List{50}, 4, fairRides());
    games.add(List{50}, 4, bigWheel());
    games.add(List{50}, 2, fairStalls());
    games.add(List{50}, 4, allAboard());
    games.add(List{50}, 4, shadowShow());
}

}
