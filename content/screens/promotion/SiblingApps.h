#pragma once

#include "kit/Art.h"

#include <string_view>

// The maker's other apps. Each has a round mascot, drawn here by hand so that its icon owes nothing to the icon set.

namespace content {

enum class SiblingApp {
    Bimble,
    Vornhelm,
    Vimsy,
    Glimmerhorn,
    Sorrelpip,
    Pebbleroo,
    Rumblepaw,
    Skilletpop,
    Zestaloo,
    Marrowfen,
};

inline constexpr int siblingAppCount = 10;

std::string_view nameOf(SiblingApp);
// Of its icon's ground, and dark enough for white text.
Color colorOf(SiblingApp);

// Standing on the origin; about 220 wide and up to 290 high.
Art mascot(SiblingApp);
// A rounded square of exactly that side, centred on the origin.
Art appIcon(SiblingApp, double side);

}
