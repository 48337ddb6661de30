#pragma once

#include "kit/Art.h"

#include <string>

namespace content {

/// A piece of rubbish, about 100 units across. Throws std::out_of_range on an unknown name.
Art litter(std::string const& name);

}
