#pragma once

#include "runtime/Geometry.h"

#include <string>

namespace plinkwood {

// Reads "1280x720". Throws a StartError for anything else, and for a size that no screen has.
Size parseWindowSize(const std::string& text);

}
