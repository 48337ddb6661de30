#pragma once

#include <string>

namespace plinkwood {

// The sounds that classes of several families play by themselves, whatever the catalogue says.

// How the puppy of the pet-care games says thank you.
inline constexpr auto puppyBark = "CommonSounds/Brushing&Cleaning/Short Cute Puppy Bark- Edited.mp3";
inline constexpr auto waterShower = "CommonSounds/Brushing&Cleaning/Water shower.mp3";
inline constexpr auto bubbleBurst = "CommonSounds/other sounds/BubbleBurst1.mp3";
inline constexpr auto bubblesBoiling = "CommonSounds/other sounds/BubblesBoiling3.mp3";
inline constexpr auto pickClick = "CommonSounds/Sfx/Sfx pick.mp3";

// The English word for a number from 1 to 11.
std::string numberWord(int number);

}
