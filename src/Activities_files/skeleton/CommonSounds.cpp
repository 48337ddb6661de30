/*
 * Turns a number into the path of its spoken word.
 */
#include "Activities_files/skeleton/CommonSounds.h"

#include <array>

namespace plinkwood {

std::string numberWord(int number)
{
    constexpr std::array words{"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven"};
    // 1 gives "One" and 11 gives "Eleven"; for 0 or 12, `at` throws `std::out_of_range`.
    return std::string("CommonSounds/zz_Games/") + words.at(number - 1) + ".mp3";
}

}
