#include "games/Registry.h"

namespace content {

Recipe shadowMatch();

void addDragGames(Registry& games)
{
    games.add(List{1}, 36, shadowMatch());
}

}
