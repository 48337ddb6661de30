#pragma once

#include <string_view>

namespace plinkwood {

class Session;

// Lets start-up end, then does what taps on the game's category, list and tile would. The game still has to load.
// False when the catalogue has no game of that name.
bool openGame(Session&, std::string_view swfName);

// The same for the game at `index`, from 1, of a list. Start-up must be over.
void openGame(Session&, int list, int index);

}
