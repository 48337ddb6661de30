/*
 * Measures how loud a finished signal is. The two EBU R128 measures feed all samples to a fresh
 * one-channel meter from meterOf and then query it, while rmsOf works on the samples directly.
 */
#include "sound/engine/Loudness.h"

#include "sound/engine/Signal.h"

#include <ebur128.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace content {

namespace {

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

Meter meterOf(const Samples& samples, int mode)
{
    Meter meter(ebur128_init(1, sampleRate, mode), [](ebur128_state* state) { ebur128_destroy(&state); });
    if (!meter || ebur128_add_frames_float(meter.get(), samples.data(), samples.size()) != EBUR128_SUCCESS)
        throw std::runtime_error("cannot measure the loudness of a sound");
    return meter;
}

}

double loudnessOf(const Samples& samples)
{
    constexpr double windowSeconds = 0.4;
    // Nothing has no loudness at all; without this return the loop below would append nothing
    // forever.
    if (samples.empty())
        return -HUGE_VAL;
    Samples measured = samples;
    // A sound of 0.15 s is laid down three times, to 0.45 s.
    while (measured.size() < sampleCount(windowSeconds))
        measured.insert(measured.end(), samples.begin(), samples.end());

    double loudness = 0;
    if (ebur128_loudness_global(meterOf(measured, EBUR128_MODE_I).get(), &loudness) != EBUR128_SUCCESS)
        throw std::runtime_error("cannot measure the loudness of a sound");
    return loudness;
}

double truePeakOf(const Samples& samples)
{
    double peak = 0;
    if (ebur128_true_peak(meterOf(samples, EBUR128_MODE_TRUE_PEAK).get(), 0, &peak) != EBUR128_SUCCESS)
        throw std::runtime_error("cannot measure the peak of a sound");
    // This is a linear level, where 1 is full scale, not decibels.
    return peak;
}

double rmsOf(const Samples& samples)
{
    const double power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    // A full-scale sine gives about -3 dB, and silence minus infinity. The divisor of at least 1
    // keeps an empty sound from becoming 0 / 0.
    return 10 * std::log10(power / std::max<size_t>(samples.size(), 1));
}

}
