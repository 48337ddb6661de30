#pragma once

#include <array>
#include <compare>
#include <cstdint>

namespace content {

struct Color {
    // 0xAARRGGBB
    std::uint32_t argb = 0;

    constexpr int alpha() const { return static_cast<int>(argb >> 24); }
    constexpr int red() const { return static_cast<int>(argb >> 16 & 0xff); }
    constexpr int green() const { return static_cast<int>(argb >> 8 & 0xff); }
    constexpr int blue() const { return static_cast<int>(argb & 0xff); }
    // 0xRRGGBB
    constexpr std::uint32_t rgb() const { return argb & 0xffffff; }
    constexpr auto operator<=>(const Color&) const = default;

    // Amounts and opacities run from 0 to 1.
    [[nodiscard]] Color mixed(Color other, double amount) const;
    [[nodiscard]] Color lighter(double amount = 0.3) const;
    [[nodiscard]] Color darker(double amount = 0.2) const;
    [[nodiscard]] Color withAlpha(double opacity) const;
    // As the eye sees it: 0 for black, 1 for white.
    double brightness() const;
};

// An opaque colour from 0xRRGGBB.
constexpr Color rgb(std::uint32_t value)
{
    return {0xff000000 | value};
}

// How unlike two colours look, from 0 (the same) to 1 (black and white). Under 0.12 a child takes them for one.
double difference(Color, Color);

namespace palette {

inline constexpr Color coral = rgb(0xff5d73);
inline constexpr Color orange = rgb(0xff8a3d);
inline constexpr Color sun = rgb(0xffbf2e);
inline constexpr Color leaf = rgb(0x3cc36b);
inline constexpr Color sky = rgb(0x2fb4f0);
inline constexpr Color violet = rgb(0x8b6cf0);
inline constexpr Color cream = rgb(0xfff8e7);
inline constexpr Color ink = rgb(0x3b2f4a);

inline constexpr Color white = rgb(0xffffff);
inline constexpr Color red = rgb(0xf5383b);
inline constexpr Color pink = rgb(0xff8fc7);
inline constexpr Color brown = rgb(0x9b6644);
inline constexpr Color wood = rgb(0xe0a96d);
inline constexpr Color grey = rgb(0xb4b2c0);
// Invisible, yet measured and hit by touches.
inline constexpr Color clear{};

inline constexpr std::array rainbow{coral, orange, sun, leaf, sky, violet};

}

}
