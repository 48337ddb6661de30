#pragma once

#include <string>
#include <string_view>

namespace plinkwood {

// The name under which a model such as "iPad4,5" is sold; the identifier itself when it is not known.
std::string iOSDeviceName(std::string_view modelIdentifier);

}
