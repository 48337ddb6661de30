/*
 * Measures, scales, mixes, trims, resamples and filters sample buffers, mostly in place. Times in
 * seconds become sample counts through one shared conversion, and levels in decibels become plain
 * factors before they touch a sample. The filter helpers each build a fresh Filter and run the
 * buffer through it in order, because each output depends on the state left by the samples before.
 */
#include "sound/engine/Signal.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace content {

namespace {

// Half a cosine wave: the factor is 0 at the first sample, 0.5 halfway, and just short of 1 at the
// last.
template<typename Iterator>
void rampUp(Iterator sample, size_t length)
{
    for (size_t index = 0; index < length; ++index, ++sample)
        *sample *= 0.5 - 0.5 * std::cos(std::numbers::pi * index / length);
}

}

size_t sampleCount(double seconds)
{
    return std::lround(seconds * sampleRate);
}

double secondsOf(const Samples& samples)
{
    return static_cast<double>(samples.size()) / sampleRate;
}

double fromDecibels(double decibels)
{
    return std::pow(10, decibels / 20);
}

double toDecibels(double factor)
{
    return 20 * std::log10(factor);
}

double peakOf(const Samples& samples)
{
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void amplify(Samples& samples, double factor)
{
    for (float& sample : samples)
        sample *= factor;
}

void scaleToFullPeak(Samples& samples)
{
    // Silence is left alone, as its peak of 0 can't be divided by.
    if (const double peak = peakOf(samples); peak > 0)
        amplify(samples, 1 / peak);
}

void addInto(Samples& target, const Samples& source, size_t offset)
{
    target.resize(std::max(target.size(), offset + source.size()));
    for (size_t index = 0; index < source.size(); ++index)
        target[offset + index] += source[index];
}

void fadeIn(Samples& samples, double seconds)
{
    rampUp(samples.begin(), std::min(samples.size(), sampleCount(seconds)));
}

void fadeOut(Samples& samples, double seconds)
{
    // Reverse iterators run the same ramp from the last sample inwards, so the sound ends on
    // exactly 0.
    rampUp(samples.rbegin(), std::min(samples.size(), sampleCount(seconds)));
}

void trim(Samples& samples)
{
    constexpr double floorDecibels = -46;
    // The floor follows the peak: -46 dB is a factor of about 0.005, so a peak of 0.5 cuts below
    // 0.0025. In pure silence the floor is 0 and nothing lies above it, so the buffer ends up
    // empty.
    const double floor = peakOf(samples) * fromDecibels(floorDecibels);
    const auto audible = [=](float sample) { return std::abs(sample) > floor; };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
}

Samples resampled(const Samples& samples, double stretch)
{
    // One sample of slack for rounding; the surplus is cut off below, once the converter reports
    // how many it wrote.
    Samples result(std::lround(samples.size() * stretch) + 1);
    SRC_DATA data{
        .data_in = samples.data(),
        .data_out = result.data(),
        .input_frames = static_cast<long>(samples.size()),
        .output_frames = static_cast<long>(result.size()),
        .src_ratio = stretch,
    };
    if (const int error = src_simple(&data, SRC_SINC_MEDIUM_QUALITY, 1))
        throw std::runtime_error(std::string("cannot resample: ") + src_strerror(error));
    result.resize(data.output_frames_gen);
    return result;
}

Filter::Filter(double hertz, double sharpness)
    : m_damping(1 / sharpness)
{
    tuneTo(hertz);
}

void Filter::tuneTo(double hertz)
{
    // The tangent grows without bound towards half the sample rate, so `hertz` must stay below
    // that.
    m_coefficient = std::tan(std::numbers::pi * hertz / sampleRate);
}

Filter::Output Filter::process(double input)
{
    const double feedback = m_damping + m_coefficient;
    // Solves for the high output directly from the input and both states, so no output has to wait
    // for the next sample.
    const double high = (input - feedback * m_bandState - m_lowState) / (1 + m_coefficient * feedback);
    const double band = m_coefficient * high + m_bandState;
    const double low = m_coefficient * band + m_lowState;
    m_bandState = m_coefficient * high + band;
    m_lowState = m_coefficient * band + low;
    return {.low = low, .band = band * m_damping, .high = high};
}

void lowPass(Samples& samples, double hertz)
{
    Filter filter(hertz);
    for (float& sample : samples)
        sample = filter.process(sample).low;
}

void highPass(Samples& samples, double hertz)
{
    Filter filter(hertz);
    for (float& sample : samples)
        sample = filter.process(sample).high;
}

void emphasise(Samples& samples, double hertz, double decibels)
{
    Filter filter(hertz);
    // The band is added to the untouched sample, so the wanted gain is less by one: +6 dB is a
    // factor of about 2, and extra is about 1.
    const double extra = fromDecibels(decibels) - 1;
    for (float& sample : samples)
        sample += extra * filter.process(sample).band;
}

Jitter::Jitter(const std::string& seed)
{
    std::seed_seq sequence(seed.begin(), seed.end());
    m_generator.seed(sequence);
}

double Jitter::next()
{
    // Scaled by hand because the standard fixes the generator's numbers but not those of its
    // distributions. 0 becomes -1 and the largest value becomes 1.
    return 2.0 * m_generator() / std::mt19937::max() - 1;
}

}
