#include "sound/engine/Pitch.h"
#include "sound/engine/Signal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// A buzz with the harmonics of a voice, gliding from one pitch to another.
Samples glide(double fromHertz, double toHertz, double seconds)
{
    Samples samples(sampleCount(seconds));
    double phase = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        phase += fullTurn * (fromHertz + (toHertz - fromHertz) * index / samples.size()) / sampleRate;
        double sum = 0;
        for (int harmonic = 1; harmonic <= 8; ++harmonic)
            sum += std::sin(harmonic * phase) / harmonic;
        samples[index] = static_cast<float>(0.4 * sum);
    }
    return samples;
}

// The pitch found at the frames a quarter and three quarters in.
std::pair<double, double> pitchesAtQuarters(const Samples& samples)
{
    const auto pitches = pitchTrack(samples);
    return {pitches[pitches.size() / 4], pitches[pitches.size() * 3 / 4]};
}

TEST(Pitch, AVoicesPitchIsFoundAndMovedWithoutChangingItsLength)
{
    const Samples rising = glide(100, 200, 1);
    const auto [early, late] = pitchesAtQuarters(rising);
    // At a quarter and three quarters of the glide; a frame tells of the 40 milliseconds it covers.
    EXPECT_NEAR(early, 125, 4);
    EXPECT_NEAR(late, 175, 5);

    const struct {
        double semitonesAtStart;
        double semitonesAtEnd;
    } moves[]{{0, 0}, {5, 5}, {-4, -4}, {0, 7}};
    for (const auto& move : moves) {
        const double atStart = move.semitonesAtStart;
        const double atEnd = move.semitonesAtEnd;
        const Samples moved = repitched(rising, [=](double share) { return atStart + (atEnd - atStart) * share; });
        EXPECT_EQ(moved.size(), rising.size());
        const auto [movedEarly, movedLate] = pitchesAtQuarters(moved);
        const auto semitones = [](double to, double from) { return 12 * std::log2(to / from); };
        EXPECT_NEAR(semitones(movedEarly, early), atStart + (atEnd - atStart) * 0.25, 0.5) << atStart << ' ' << atEnd;
        EXPECT_NEAR(semitones(movedLate, late), atStart + (atEnd - atStart) * 0.75, 0.5) << atStart << ' ' << atEnd;
        // Neither louder nor softer.
        EXPECT_NEAR(peakOf(moved), peakOf(rising), 0.25 * peakOf(rising));
    }

    const auto quiet = pitchTrack(Samples(sampleCount(0.5)));
    EXPECT_TRUE(std::ranges::all_of(quiet, [](double pitch) { return pitch == 0; }));
}

}
}
