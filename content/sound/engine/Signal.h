#pragma once

#include "sound/Sound.h"

#include <numbers>
#include <random>

namespace content {

constexpr double fullTurn = 2 * std::numbers::pi;

size_t sampleCount(double seconds);
double secondsOf(const Samples&);
double fromDecibels(double decibels);
double toDecibels(double factor);
double peakOf(const Samples&);

void amplify(Samples&, double factor);
void scaleToFullPeak(Samples&);
// Grows `target` as far as is needed.
void addInto(Samples& target, const Samples& source, size_t offset);
void fadeIn(Samples&, double seconds);
void fadeOut(Samples&, double seconds);
// Drops the near-silence at both ends.
void trim(Samples&);
// `stretch` times as many samples.
Samples resampled(const Samples&, double stretch);

// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        double low;
        double band; // unity gain at the centre
        double high;
    };

    explicit Filter(double hertz, double sharpness = std::numbers::sqrt2 / 2);

    void tuneTo(double hertz);
    Output process(double input);

private:
    double m_damping;
    double m_coefficient = 0;
    double m_bandState = 0;
    double m_lowState = 0;
};

void lowPass(Samples&, double hertz);
void highPass(Samples&, double hertz);
// Raises (or, below zero, lowers) a broad band around `hertz`.
void emphasise(Samples&, double hertz, double decibels);

// Random numbers from -1 to 1 that depend only on the seed text, on any platform.
class Jitter {
public:
    explicit Jitter(const std::string& seed);

    double next();

private:
    std::mt19937 m_generator;
};

}
