#pragma once

#include "runtime/Color.h"
#include "runtime/Forward.h"

#include <string>

namespace plinkwood {

// Sets a tile's text in the current language's font, midway between the top and the bottom of its field, and smaller
// than `size` only if its lines would not fit. A tile may lack the field: nothing happens then.
void setCaption(TextField*, std::string text, double size, Rgb color);

}
