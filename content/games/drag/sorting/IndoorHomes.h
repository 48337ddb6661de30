/*
 * Each of these draws one indoor dwelling anew and returns it by value, together with the names of
 * its residents.
 */
#pragma once

#include "games/drag/sorting/Dwelling.h"

namespace content::homes {

Dwelling bed();
Dwelling bookshelf();
Dwelling wardrobe();
Dwelling fishBowl();
Dwelling vase();
Dwelling bathtub();
Dwelling fridge();
Dwelling stove();
Dwelling fruitBowl();
Dwelling pencilPot();
Dwelling toothMug();
Dwelling washingMachine();
Dwelling toilet();
Dwelling cookieJar();
Dwelling catBasket();

}
