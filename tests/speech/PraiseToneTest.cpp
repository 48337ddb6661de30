#include "sound/Sounds.h"
#include "sound/engine/Pitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace content {
namespace {

std::vector<double> voiced(const Samples& samples)
{
    std::vector<double> pitches = pitchTrack(samples);
    std::erase(pitches, 0);
    return pitches;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::nth_element(values, values.begin() + static_cast<long>(values.size() / 2));
    return values[values.size() / 2];
}

double semitones(double hertz, double fromHertz)
{
    return 12 * std::log2(hertz / fromHertz);
}

// How far the voice climbs, in semitones, from the first third of its voiced time to the higher of the later two: at
// or below zero for a word that falls away from its start.
double climb(const std::vector<double>& pitches)
{
    const auto third = static_cast<long>(pitches.size() / 3);
    const auto medianOf = [&](long from, long to) { return median({pitches.begin() + from, pitches.begin() + to}); };
    const auto size = static_cast<long>(pitches.size());
    return semitones(std::max(medianOf(third, 2 * third), medianOf(2 * third, size)), medianOf(0, third));
}

TEST(PraiseTone, PraiseIsHigherThanTheInstructionsAndRisesInEveryVoicedLanguage)
{
    const auto table = collectSounds();
    for (const std::string languageCode : {"en", "es", "pt", "fr"}) {
        // Every fifth instruction is enough to know how high the voice speaks them.
        std::vector<double> instructing;
        int instruction = 0;
        for (const auto& [path, row] : table.rows()) {
            if (row.words && row.words->languageCode == languageCode && instruction++ % 5 == 0) {
                const auto pitches = voiced(row.words->spoken.render());
                instructing.insert(instructing.end(), pitches.begin(), pitches.end());
            }
        }
        const double instructions = median(instructing);
        ASSERT_GT(instructions, 0) << languageCode;
        int praiseWords = 0;
        for (const auto& [path, row] : table.rows()) {
            if (row.kind != SoundKind::Praise || path.find('/' + languageCode + "/yoWords/") == std::string::npos)
                continue;
            ++praiseWords;
            const auto pitches = voiced(row.sound.render());
            const double above = semitones(median(pitches), instructions);
            std::cout << path << ": " << median(pitches) << " Hz against " << instructions << ", " << above
                      << " semitones above; climbs " << climb(pitches) << " semitones\n";
            EXPECT_GE(above, 3) << path;
            EXPECT_GE(climb(pitches), 1) << path;
        }
        EXPECT_GE(praiseWords, 5) << languageCode;
    }
}

}
}
