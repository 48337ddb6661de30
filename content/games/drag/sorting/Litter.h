#pragma once

#include "kit/Containers.h"

#include <string>

namespace content {

// A piece of rubbish, about 100 units across. Throws std::out_of_range on an unknown name.
Art litter(const std::string& name);

// A rubbish bin on wheels, with its lid thrown open.
Container wheelieBin(Size, Color);

}
