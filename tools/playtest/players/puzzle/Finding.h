#pragma once

#include "playtest/Player.h"

namespace plinkwood {

// The scene's one visible child with that text in its name, such as the set whose turn it is.
Clip& shownOne(Player&, std::string_view partOfName);
// What must be tapped in the set on show: its odd one, or as many things as the number on show.
Clip& answerOfTurn(Player&);
Clip& wrongChoiceOfTurn(Player&);
// In whichever set of the cook's panel it lies.
Clip& ingredient(Player&, int number);

}
