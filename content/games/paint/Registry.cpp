#include "games/Registry.h"

namespace content {

Recipe puppyBath();
Recipe puppyManicure();
Recipe puppyPowdering();
Recipe bathTime();
Recipe vehicleWash();
Recipe combing();
Recipe pampering();
Recipe powdering();
Recipe dishWashing();
Recipe windowCleaning();
Recipe toothBrushing();
Recipe leafRaking();

void addPaintGames(Registry& games)
{
    games.add(List{20}, 4, puppyBath());
    games.add(List{20}, 1, puppyManicure());
    games.add(List{20}, 1, puppyPowdering());
    games.add(List{45}, 40, bathTime());
    games.add(List{46}, 24, vehicleWash());
    games.add(List{47}, 10, combing());
    games.add(List{47}, 10, pampering());
    games.add(List{47}, 10, powdering());
    games.add(List{48}, 6, dishWashing());
    games.add(List{48}, 6, windowCleaning());
    games.add(List{48}, 6, toothBrushing());
    games.add(List{48}, 6, leafRaking());
}

}
