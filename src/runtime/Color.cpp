/*
 * Changes colours by a multiplier and an offset for each channel, and folds two such changes into
 * one.
 */
#include "runtime/Color.h"

#include <algorithm>
#include <cmath>

namespace plinkwood {

namespace {

constexpr std::array<int, 3> channelShifts{16, 8, 0};

float channelOf(Rgb color, std::size_t channel)
{
    return static_cast<float>(color >> channelShifts[channel] & 0xff);
}

}

// At strength 0.5 towards 0xff0000 the multipliers are 0.5 and the red offset is 127.5, so black
// becomes 0x800000.
ColorTransform ColorTransform::tint(Rgb color, double strength)
{
    ColorTransform transform;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        transform.multiplier[channel] = static_cast<float>(1 - strength);
        transform.offset[channel] = static_cast<float>(strength * channelOf(color, channel));
    }
    return transform;
}

Rgb ColorTransform::apply(Rgb color) const
{
    Rgb result = 0;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        float value = channelOf(color, channel) * multiplier[channel] + offset[channel];
        // Clamped before it is shifted, since a value above 255 would spill into the next
        // channel's bits.
        result |= static_cast<Rgb>(std::lround(std::clamp(value, 0.0f, 255.0f))) << channelShifts[channel];
    }
    return result;
}

// Gives the transform that applies inner first: m * (n * c + p) + o equals (m * n) * c + (m * p +
// o). Nothing is clamped or rounded between the two steps.
ColorTransform ColorTransform::operator*(const ColorTransform& inner) const
{
    ColorTransform both;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        both.multiplier[channel] = multiplier[channel] * inner.multiplier[channel];
        both.offset[channel] = multiplier[channel] * inner.offset[channel] + offset[channel];
    }
    return both;
}

}
