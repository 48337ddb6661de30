#pragma once

#include "kit/Art.h"

#include <string_view>
#include <vector>

namespace content {

enum class Backdrop {
    // Places. All have a ground, floor, seabed or worktop from `groundLine` down.
    Meadow,
    Farm,
    Forest,
    Jungle,
    Savanna,
    Desert,
    Pond, // The ground is water.
    Garden,
    Sea, // Under water; the sand begins only at `seabedLine`.
    Beach,
    Snow,
    Town, // The ground is a pavement, and a road from `roadTop` to `roadBottom`.
    BuildingSite,
    Fair,
    Sky,   // Clouds only, with no ground.
    Night, // Dark.
    Space, // Dark; the moon's surface begins only at `seabedLine`.
    Kitchen,
    Bathroom,
    Bedroom,
    Playroom,
    Party,
    Shop,
    Workshop,
    Lab,
    Stage,

    // Plain ones, for games on a board or on cards.
    WoodTable,
    Picnic,
    VioletDots,
    SkyDots,
    CoralDots,
    LeafStripes,
    SunStripes,
    SkyStripes,
    SunRays,
    CoralRays,
};

inline constexpr double backdropHeight = 720;
inline constexpr double gameBackdropWidth = 1296;
inline constexpr double screenBackdropWidth = 1728;

// Whatever has its feet at this y or lower stands on the ground.
inline constexpr double groundLine = 90;
inline constexpr double seabedLine = 270;
inline constexpr double roadTop = 130;
inline constexpr double roadBottom = 320;

// Opaque, centred on the origin and exactly `width` x 720. Its decoration keeps to the top and the sides.
Art backdrop(Backdrop, double width = gameBackdropWidth);

// The props of scenery such as a backdrop of which the narrowest stage shows a sliver: less than a third of the prop's
// width, but something. Each is the box of a prop, whose parts touch. What reaches past both sides of that stage (a
// wall, a floor, a wallpaper) is no prop, and neither is a bit too small to look broken when it is cut.
std::vector<Rect> slivers(const Art& scenery);

std::vector<Backdrop> allBackdrops();
std::vector<Backdrop> plainBackdrops();
// In lower case with hyphens, such as "building-site".
std::string_view nameOf(Backdrop);
// Shadows and lines need a light colour on these.
bool isDark(Backdrop);

}
