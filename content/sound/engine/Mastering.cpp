/*
 * Brings a rendered sound to the loudness of its kind, encodes it and checks the outcome.
 * produceMp3 has master filter, fade and level the samples, then decodes its own MP3 and lets
 * findFault judge that, so the encoder's changes are checked too. master aims at the same bandOf
 * figures that findFault tests against, so the two must keep treating the playing volume alike.
 */
#include "sound/engine/Mastering.h"

#include "sound/engine/AudioFile.h"
#include "sound/engine/Loudness.h"
#include "sound/engine/Signal.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace content {

namespace {

constexpr double silentPeak = 0.001;
constexpr double limitedPeak = 0.84; // leaves room for the encoder's overshoot
constexpr double clippedPeak = 0.99;
constexpr double shortestMusicSeconds = 20;
constexpr double longestLeadInSeconds = 0.06;
constexpr double largestEdgeStep = 0.06;

// Ducks smoothly around every peak that is too high, instead of cutting it off.
void limit(Samples& samples)
{
    // Gain moves by at most these steps per sample: a full swing from 0 to 1 would take 3 ms down
    // and 40 ms up.
    constexpr float attackPerSample = 1 / (0.003 * sampleRate);
    constexpr float releasePerSample = 1 / (0.04 * sampleRate);
    std::vector<float> gains(samples.size());
    float gain = 1;
    for (size_t index = 0; index < samples.size(); ++index) {
        // The divisor is never below the limit, so this is at most 1 and quiet samples are not
        // lifted. A sample at 1.68 is allowed a gain of 0.5.
        const float allowed = limitedPeak / std::max<double>(std::abs(samples[index]), limitedPeak);
        gains[index] = gain = std::min(allowed, gain + releasePerSample);
    }
    // The second pass runs backwards, so that the gain is already falling before a peak arrives.
    // For a lone peak held to 0.5, the way down takes 1.5 ms and the way back up 20 ms. Both
    // passes only lower the gain, so no sample can exceed what the first allowed it.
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
        // The first round always runs, since a sound that is too loud has a negative shortfall and
        // must still be turned down. If all rounds are used up, the sound stays short of its
        // target, and findFault decides whether it is near enough.
        if (round > 0 && shortfall < nearEnough)
            return;
        amplify(samples, fromDecibels(shortfall));
        limit(samples);
    }
}

void master(Samples& samples, SoundKind kind, double playedAtVolume)
{
    highPass(samples, 50);
    if (kind == SoundKind::Music || kind == SoundKind::Loop) {
        // Too short to be heard at a tight join, yet no click when the player restarts the loop a frame late.
        constexpr double joinSeconds = 0.004;
        fadeIn(samples, joinSeconds);
        fadeOut(samples, joinSeconds);
    } else {
        // Trimming comes before the fades, which would otherwise be spent on silence that is then
        // cut away. Music and loops are not trimmed, so they keep their length.
        trim(samples);
        fadeIn(samples, 0.002);
        // A very short sound keeps most of its body: one of 0.08 s fades over 0.02 s.
        fadeOut(samples, std::min(0.03, secondsOf(samples) / 4));
    }
    // An effect played at half volume loses 6 dB in the app, so it is levelled to -16 LUFS to be
    // heard at -22.
    level(samples, bandOf(kind).loudness - toDecibels(playedAtVolume));
}

bool startsLate(const Samples& samples)
{
    const auto leadIn = std::span(samples).first(std::min(samples.size(), sampleCount(longestLeadInSeconds)));
    return peakOf(Samples(leadIn.begin(), leadIn.end())) < silentPeak;
}

}

Band bandOf(SoundKind kind)
{
    // Music stays well under the voice, and effects a little under it; praise is a little above.
    constexpr double tolerance = 1;
    switch (kind) {
    case SoundKind::Praise:
        return {-18, tolerance};
    case SoundKind::Voice:
        return {-19, tolerance};
    case SoundKind::Effect:
        return {-22, tolerance};
    case SoundKind::Loop:
        return {-27, tolerance};
    case SoundKind::Music:
        return {-30, tolerance};
    case SoundKind::Blank:
        break;
    }
    throw std::logic_error("a blank sound has no loudness");
}

const char* nameOf(SoundKind kind)
{
    switch (kind) {
    case SoundKind::Effect:
        return "effect";
    case SoundKind::Voice:
        return "voice";
    case SoundKind::Praise:
        return "praise";
    case SoundKind::Music:
        return "music";
    case SoundKind::Loop:
        return "loop";
    case SoundKind::Blank:
        return "blank";
    }
    throw std::logic_error("a kind of sound without a name");
}

Levels levelsOf(const Samples& samples)
{
    return {.loudness = loudnessOf(samples),
        .rms = rmsOf(samples),
        .truePeak = toDecibels(truePeakOf(samples)),
        .seconds = secondsOf(samples)};
}

// Returns the first fault found, and the order of the tests matters. Blank sounds leave before
// bandOf, which throws for them, and silent ones before the loudness is measured. What gets as far
// as the edge test has a peak, and so a first and a last sample.
std::optional<std::string> findFault(const Samples& samples, SoundKind kind, double playedAtVolume)
{
    const bool silent = peakOf(samples) < silentPeak;
    if (kind == SoundKind::Blank)
        return silent ? std::nullopt : std::optional("it is not blank");
    if (silent)
        return "it is silent";
    if (truePeakOf(samples) > clippedPeak)
        return "it is clipped";
    const Band band = bandOf(kind);
    if (const double heard = loudnessOf(samples) + toDecibels(playedAtVolume);
        std::abs(heard - band.loudness) > band.tolerance) {
        return fmt::format("it is heard at {:.1f} LUFS, outside the band of {} sounds, {} LUFS give or take {}", heard,
            nameOf(kind), band.loudness, band.tolerance);
    }
    if (startsLate(samples))
        return "it starts with silence";
    if (std::max(std::abs(samples.front()), std::abs(samples.back())) > largestEdgeStep)
        return "it starts or ends with a click";
    if (kind == SoundKind::Music && secondsOf(samples) < shortestMusicSeconds)
        return "it is too short for a tune";
    return std::nullopt;
}

Mp3 produceMp3(const Sound& sound, SoundKind kind, double playedAtVolume)
{
    return produceMp3(sound.render(), kind, playedAtVolume);
}

Mp3 produceMp3(Samples samples, SoundKind kind, double playedAtVolume)
{
    // No gain can lift pure zeros to a loudness, so these go by unmastered; unless the kind is
    // Blank, findFault then reports them as silent.
    if (kind != SoundKind::Blank && peakOf(samples) > 0)
        master(samples, kind, playedAtVolume);

    std::string bytes = encodeMp3(samples);
    const Samples heard = decodeMp3(bytes);
    if (const auto fault = findFault(heard, kind, playedAtVolume))
        throw std::runtime_error(*fault);
    // A loop or tune with samples added or lost would no longer join up where it was meant to.
    if (heard.size() != samples.size())
        throw std::runtime_error("its MP3 does not keep its length");
    return {std::move(bytes), levelsOf(heard)};
}

}
