#pragma once

#include "Activities_files/skeleton/Ending.h"
#include "runtime/Color.h"

#include <string_view>

// What the colouring games share. A swatch is named "x" and its colour, as in "xFF0000".
namespace plinkwood {

inline constexpr Rgb white = 0xffffff;

// Black when the rest of the name is no hexadecimal number.
Rgb colorOfSwatch(std::string_view name);

// The end of both tap-colouring classes.
Ending tapColoringEnd(Millis praiseAfter = 800ms);

}
