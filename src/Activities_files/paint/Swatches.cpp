/*
 * Parses swatch names into colours and builds the ending of the tap-colouring games.
 */
#include "Activities_files/paint/Swatches.h"

#include <charconv>

namespace plinkwood {

Rgb colorOfSwatch(std::string_view name)
{
    if (!name.starts_with('x'))
        return 0;
    Rgb color = 0;
    const char* end = name.data() + name.size();
    // Trailing characters void the name: "x12zz" gives 0.
    return std::from_chars(name.data() + 1, end, color, 16).ptr == end ? color & white : 0;
}

Ending tapColoringEnd(Millis praiseAfter)
{
    return {.praiseAfter = praiseAfter, .reportAfter = praiseAfter + 2700ms};
}

}
