#pragma once

#include "kit/Art.h"

#include <string>

namespace content::homes {

// Where something lives or is kept. It stands on the origin, and is at most 300 wide and high.
struct Dwelling {
    Art back;
    Art front;
    // Whoever comes home stands in this box, between `back` and `front`.
    Rect seat;
    // Any one of these is at home here, and in no other dwelling of the same neighbourhood.
    std::vector<std::string> residents;
};

// What dwellings are drawn with.

inline constexpr Color gloom = rgb(0x6b5570);
inline constexpr Color water = rgb(0x7fd4f7);
inline constexpr Color straw = rgb(0xf5cf6b);
inline constexpr Color enamel = rgb(0xf4f7fd);
inline constexpr Color metal = rgb(0xa9b4cc);

// A box with slightly rounded corners.
Art block(const Rect&, Paint, double radius = 8);
// A picture of the vocabulary.
Art standing(const char* name, double side, Point foot);

}
