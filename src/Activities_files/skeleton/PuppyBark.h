#pragma once

namespace plinkwood {

// How the puppy of the pet-care games says thank you.
inline constexpr auto puppyBark = "CommonSounds/Brushing&Cleaning/Short Cute Puppy Bark- Edited.mp3";

}
