/*
 * Enters the tap games in the registry, each under a list, with a number and the recipe that
 * builds its levels.
 */
#include "games/Registry.h"

namespace content {

// Declared here instead of in headers, so each name and signature has to match its definition in
// namespace content exactly; a mismatch shows up only when linking.
Recipe surpriseEggs();
Recipe giftBoxes();
Recipe puppyGift();
Recipe harvest();
Recipe shopDeliveries();
Recipe peekaboo();
Recipe muddyCow();
Recipe performers();
Recipe gatherers();
Recipe growing();
Recipe bakeryTaps();
Recipe fruitThrow();
Recipe risingBalloons();
Recipe bubbleField();
Recipe catchMe();
Recipe popItBoards();
Recipe paintSplash();

void addTapGames(Registry& games)
{
    // A list can take several recipes, as 29, 30 and 32 do. bubbleField is the only one here to
    // pass an ending of its own.
    games.add(List{51}, 24, surpriseEggs());
    games.add(List{52}, 23, giftBoxes());
    games.add(List{20}, 1, puppyGift());
    games.add(List{18}, 7, harvest());
    games.add(List{17}, 8, shopDeliveries());
    games.add(List{30}, 19, peekaboo());
    games.add(List{30}, 1, muddyCow());
    games.add(List{32}, 9, performers());
    games.add(List{32}, 4, gatherers());
    games.add(List{32}, 12, growing());
    games.add(List{38}, 12, bakeryTaps());
    games.add(List{50}, 4, fruitThrow());
    games.add(List{29}, 20, risingBalloons());
    games.add(List{29}, 2, bubbleField(), Ending::None);
    games.add(List{31}, 24, catchMe());
    games.add(List{55}, 26, popItBoards());
    games.add(List{33}, 10, paintSplash());
}

}
