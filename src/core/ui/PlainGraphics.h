#pragma once

#include "runtime/Container.h"

namespace plinkwood {

// Drawn in code, to stand in for the built-in graphic of that name when its artwork cannot be read.
Ref<Container> makePlainGraphic(std::string_view exportName);

}
