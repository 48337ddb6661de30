#pragma once

#include "playtest/Player.h"

namespace plinkwood {

// Waits until a colouring page's palette has come to rest, and gives the chips that are in its window.
std::vector<Clip*> chipsOnShow(Player&);
// The highest place at which a stroke can start.
Point blankSpotOnPage(Player&);
// Paints the page from the top down, in changing colours.
void coverWithStrokes(Player&, int count);

}
