#include "games/Registry.h"

namespace content {

Recipe shadowMatch();
Recipe dressForWork();
Recipe dressForCarnival();

void addDragGames(Registry& games)
{
    games.add(List{1}, 36, shadowMatch());
    games.add(List{10}, 24, dressForWork());
    games.add(List{50}, 2, dressForCarnival());
}

}
