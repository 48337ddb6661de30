#pragma once

#include <array>
#include <cstdint>

namespace plinkwood {

// 0xRRGGBB
using Rgb = std::uint32_t;

// Recolours a node: red, green and blue (0 to 255) are each multiplied, then offset.
struct ColorTransform {
    std::array<float, 3> multiplier{1, 1, 1};
    std::array<float, 3> offset{0, 0, 0};

    // Moves every colour towards `color`; at strength 1 nothing of the old colour is left.
    static ColorTransform tint(Rgb color, double strength = 1);

    Rgb apply(Rgb) const;

    // `inner` is applied first.
    ColorTransform operator*(const ColorTransform& inner) const;
    bool operator==(const ColorTransform&) const = default;
};

}
