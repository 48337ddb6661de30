#include "sound/engine/Mastering.h"

#include "sound/engine/AudioFile.h"
#include "sound/engine/Signal.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <stdexcept>

namespace content {

namespace {

constexpr double silentPeak = 0.001;
constexpr double limitedPeak = 0.84; // leaves room for the encoder's overshoot
constexpr double clippedPeak = 0.99;
constexpr double loudnessTolerance = 1.5; // decibels
constexpr double shortestMusicSeconds = 20;
constexpr double longestLeadInSeconds = 0.06;
constexpr double largestEdgeStep = 0.06;

double targetLoudness(SoundKind kind)
{
    switch (kind) {
    case SoundKind::TurnedDownEffect:
        return -16;
    case SoundKind::Voice:
    case SoundKind::TurnedDownMusic:
        return -17;
    case SoundKind::Effect:
        return -21;
    case SoundKind::Loop:
        return -26;
    case SoundKind::Music:
        return -29;
    case SoundKind::Blank:
        break;
    }
    throw std::logic_error("a blank sound has no loudness");
}

bool isMusic(SoundKind kind)
{
    return kind == SoundKind::Music || kind == SoundKind::TurnedDownMusic;
}

// Ducks smoothly around every peak that is too high, instead of cutting it off.
void limit(Samples& samples)
{
    constexpr float attackPerSample = 1 / (0.003 * sampleRate);
    constexpr float releasePerSample = 1 / (0.04 * sampleRate);
    std::vector<float> gains(samples.size());
    float gain = 1;
    for (size_t index = 0; index < samples.size(); ++index) {
        const float allowed = limitedPeak / std::max<double>(std::abs(samples[index]), limitedPeak);
        gains[index] = gain = std::min(allowed, gain + releasePerSample);
    }
    for (size_t index = samples.size(); index-- > 0;) {
        gain = std::min(gains[index], gain + attackPerSample);
        samples[index] *= gain;
    }
}

void level(Samples& samples, double target)
{
    // Limiting takes back some of the gain, so a spiky sound needs a few rounds.
    constexpr int mostRounds = 8;
    constexpr double nearEnough = 0.2;
    for (int round = 0; round < mostRounds; ++round) {
        const double shortfall = target - loudnessOf(samples);
        if (round > 0 && shortfall < nearEnough)
            return;
        amplify(samples, fromDecibels(shortfall));
        limit(samples);
    }
}

void master(Samples& samples, SoundKind kind)
{
    highPass(samples, 50);
    if (isMusic(kind) || kind == SoundKind::Loop) {
        // Too short to be heard at a tight join, yet no click when the player restarts the loop a frame late.
        constexpr double joinSeconds = 0.004;
        fadeIn(samples, joinSeconds);
        fadeOut(samples, joinSeconds);
    } else {
        trim(samples);
        fadeIn(samples, 0.002);
        fadeOut(samples, std::min(0.03, secondsOf(samples) / 4));
    }
    level(samples, targetLoudness(kind));
}

bool startsLate(const Samples& samples)
{
    const auto leadIn = std::span(samples).first(std::min(samples.size(), sampleCount(longestLeadInSeconds)));
    return peakOf(Samples(leadIn.begin(), leadIn.end())) < silentPeak;
}

}

double loudnessOf(const Samples& samples)
{
    constexpr size_t blocksPerWindow = 4;
    constexpr size_t blockLength = sampleRate / 10 / blocksPerWindow;
    constexpr double gate = 0.1; // of the power of the loudest window

    Samples weighted = samples;
    highPass(weighted, 100);
    emphasise(weighted, 3500, 4);

    std::vector<double> windows(weighted.size() / blockLength + 1);
    for (size_t index = 0; index < weighted.size(); ++index)
        windows[index / blockLength] += weighted[index] * weighted[index];
    for (size_t index = 0; index < windows.size(); ++index) {
        for (size_t next = index + 1; next < std::min(index + blocksPerWindow, windows.size()); ++next)
            windows[index] += windows[next];
    }

    const double threshold = std::ranges::max(windows) * gate;
    std::erase_if(windows, [=](double energy) { return energy < threshold; });
    const double energy = std::accumulate(windows.begin(), windows.end(), 0.0) / windows.size();
    return 10 * std::log10(energy / (blockLength * blocksPerWindow));
}

std::optional<std::string> findFault(const Samples& samples, SoundKind kind)
{
    const bool silent = peakOf(samples) < silentPeak;
    if (kind == SoundKind::Blank)
        return silent ? std::nullopt : std::optional("it is not blank");
    if (silent)
        return "it is silent";
    if (peakOf(samples) > clippedPeak)
        return "it is clipped";
    if (const double excess = loudnessOf(samples) - targetLoudness(kind); std::abs(excess) > loudnessTolerance)
        return "its loudness is off by " + std::to_string(excess) + " dB";
    if (startsLate(samples))
        return "it starts with silence";
    if (std::max(std::abs(samples.front()), std::abs(samples.back())) > largestEdgeStep)
        return "it starts or ends with a click";
    if (isMusic(kind) && secondsOf(samples) < shortestMusicSeconds)
        return "it is too short for a tune";
    return std::nullopt;
}

std::string produceMp3(const Sound& sound, SoundKind kind)
{
    Samples samples = sound.render();
    if (kind != SoundKind::Blank && peakOf(samples) > 0)
        master(samples, kind);

    std::string bytes = encodeMp3(samples);
    const Samples heard = decodeMp3(bytes);
    if (const auto fault = findFault(heard, kind))
        throw std::runtime_error(*fault);
    if (heard.size() != samples.size())
        throw std::runtime_error("its MP3 does not keep its length");
    return bytes;
}

}
