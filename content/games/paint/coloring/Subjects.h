#pragma once

#include "kit/Sketch.h"

#include <string>

// The colouring book: pictures made of a few broad parts in crayon colours. They are drawn about 100 units across,
// where a part must be some 12 units thick to be coloured by a child.

namespace content {

namespace crayon {

inline constexpr Color red = palette::red;
inline constexpr Color orange = palette::orange;
inline constexpr Color yellow = rgb(0xffd633);
inline constexpr Color lime = rgb(0xb2e35b);
inline constexpr Color green = palette::leaf;
inline constexpr Color paleBlue = rgb(0xb5e6ff);
inline constexpr Color blue = rgb(0x2f9df0);
inline constexpr Color purple = rgb(0x9b6cf0);
inline constexpr Color pink = palette::pink;
inline constexpr Color beige = rgb(0xf6d2a2);
inline constexpr Color brown = rgb(0xa9703f);
inline constexpr Color grey = palette::grey;
inline constexpr Color white = palette::white;

}

enum class Setting { Grass, Beach, Desert, Night, Air, UnderWater, OnWater, Table, Snow, Space };

struct Subject {
    std::string name;
    Setting setting;
    // Each layer is a part of its own, which gets an outline.
    Art parts;
    // Eyes, whiskers and the like, which lie on top and are never coloured.
    Art details;
};

// Throws std::runtime_error on an unknown name.
const Subject& subject(std::string_view name);

}
