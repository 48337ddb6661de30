#pragma once

#include "kit/Art.h"

#include <string>

// The app's icon for the desktop's menus and its window: the first letter of the logo on a rounded square.

namespace content {

// Exactly `side` square, centred on the origin.
Art launcherIcon(double side);
// One PNG file at each size that desktops look for, laid out as an icon theme: "48x48/apps/NAME.png".
void writeLauncherIcons(const std::string& folder, const std::string& name);

}
