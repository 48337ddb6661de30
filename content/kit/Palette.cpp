/*
 * Mixes, fades and compares packed colours one channel at a time. Lighter and darker are mixes
 * towards a target that keeps the colour's own alpha.
 */
#include "kit/Palette.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

std::uint32_t toByte(double value)
{
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}

Color Color::mixed(Color other, double amount) const
{
    // Alpha is blended too. Halfway from 101 to 255 gives 178.
    auto blend = [amount](int from, int to) { return toByte(from + (to - from) * amount); };
    return {blend(alpha(), other.alpha()) << 24 | blend(red(), other.red()) << 16 | blend(green(), other.green()) << 8
        | blend(blue(), other.blue())};
}

Color Color::lighter(double amount) const
{
    return mixed({argb | 0xffffff}, amount);
}

Color Color::darker(double amount) const
{
    // Shading towards a deep plum keeps colours warm, where black would muddy them.
    constexpr std::uint32_t shade = 0x2a1030;
    return mixed({(argb & 0xff000000) | shade}, amount);
}

Color Color::withAlpha(double opacity) const
{
    return {toByte(opacity * 255) << 24 | rgb()};
}

double Color::brightness() const
{
    return (0.299 * red() + 0.587 * green() + 0.114 * blue()) / 255;
}

double difference(Color first, Color second)
{
    double red = first.red() - second.red();
    double green = first.green() - second.green();
    double blue = first.blue() - second.blue();
    // The weights add up to 9, so black and white come out as 1; pure red against black gives
    // about 0.58. Alpha is ignored.
    return std::sqrt((3 * red * red + 4 * green * green + 2 * blue * blue) / 9) / 255;
}

}
