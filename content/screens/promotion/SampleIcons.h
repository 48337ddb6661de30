#pragma once

#include <string>

namespace content {

// A PNG file for each sibling app, such as "Bimble.png": the icons of the sample promotion host.
void writeSampleIcons(const std::string& folder);

}
