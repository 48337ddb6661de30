#pragma once

#include <optional>

// The number that the carnival games hand on to each other, also from one run to the next: the prize in the maze, and
// the look in the dress-up.
namespace plinkwood::carnivalGame {

// The numbers run from 1 to this.
inline constexpr int highest = 4;

// None until a carnival game has first run.
std::optional<int> storedNumber();
// Writes it to the device at once.
void store(int number);

}
