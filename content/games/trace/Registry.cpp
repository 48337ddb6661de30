/*
 * Adds the tracing games to the registry; the recipe functions are only declared here, so a name
 * that no longer matches its definition fails in linking and not in compiling.
 */
#include "games/Registry.h"

namespace content {

Recipe dotToDot();
Recipe joinTheDots();
Recipe joinThePuppysDots();
Recipe traceTheShape();
Recipe mazes();
Recipe carnivalMazes();
Recipe lineMatching();
Recipe hurdleRace();
Recipe hurdleDash();
Recipe catchOnTheRun();
Recipe endlessRun();
Recipe toyPiano();

void addTraceGames(Registry& games)
{
    games.add(List{23}, 30, dotToDot());
    games.add(List{24}, 26, joinTheDots());
    games.add(List{20}, 1, joinThePuppysDots());
    games.add(List{25}, 30, traceTheShape());
    games.add(List{27}, 32, mazes());
    games.add(List{50}, 2, carnivalMazes());
    // The 26 is also the length of the puzzle table in LineMatching.cpp.
    games.add(List{28}, 26, lineMatching());
    games.add(List{53}, 8, hurdleRace());
    games.add(List{53}, 8, catchOnTheRun());
    games.add(List{53}, 8, hurdleDash());
    games.add(List{53}, 1, endlessRun(), Ending::None);
    games.add(List{59}, 1, toyPiano(), Ending::None);
}

}
