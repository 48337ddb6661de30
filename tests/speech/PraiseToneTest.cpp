/*
 * Measures whether the praise words are spoken higher than the instructions of the same language,
 * and whether they rise. It first gathers the sounds of four languages, then renders them and
 * tracks their pitch on several threads, and only then compares them. The instructions of a
 * language are pooled into one median, against which each of its praise words is checked alone.
 */
#include "SideBySide.h"
#include "sound/Sounds.h"
#include "sound/engine/Pitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

namespace content {
namespace {

std::vector<double> voiced(const Samples& samples)
{
    std::vector<double> pitches = pitchTrack(samples);
    // Zeros would drag the medians down. With them gone, the thirds in climb are thirds of voiced
    // time, pauses left out.
    std::erase(pitches, 0);
    return pitches;
}

// Takes a copy, because nth_element reorders it and climb needs the caller's pitches in order of
// time. An even count gives the upper of the middle two.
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
    // Of 10 pitches, the parts are 3, 3 and 4 long: the last takes the remainder.
    const auto third = static_cast<long>(pitches.size() / 3);
    const auto medianOf = [&](long from, long to) { return median({pitches.begin() + from, pitches.begin() + to}); };
    const auto size = static_cast<long>(pitches.size());
    return semitones(std::max(medianOf(third, 2 * third), medianOf(2 * third, size)), medianOf(0, third));
}

// The pitches stay empty until the sound has been rendered by a worker.
struct Heard {
    std::string path;
    std::string languageCode;
    bool praise;
    Sound sound;
    std::vector<double> pitches;
};

TEST(PraiseTone, PraiseIsHigherThanTheInstructionsAndRisesInEveryVoicedLanguage)
{
    const std::vector<std::string> languageCodes{"en", "es", "pt", "fr"};
    std::vector<Heard> sounds;
    std::map<std::string, int> instructions;
    const auto table = collectSounds();
    for (const auto& [path, row] : table.rows()) {
        // Every fifth instruction is enough to know how high the voice speaks them.
        if (row.words && std::ranges::count(languageCodes, row.words->languageCode)
            && instructions[row.words->languageCode]++ % 5 == 0)
            sounds.push_back({path, row.words->languageCode, false, row.words->spoken, {}});
        // The language of a praise word is read from its path; the slashes on both sides make the
        // code match a whole folder name.
        for (const auto& languageCode : languageCodes) {
            if (row.kind == SoundKind::Praise && path.find('/' + languageCode + "/yoWords/") != std::string::npos)
                sounds.push_back({path, languageCode, true, row.sound, {}});
        }
    }
    // Each worker writes only to the element of its index, and the list no longer grows, so no
    // lock is needed. All workers have ended when this returns.
    sideBySide(sounds.size(),
        [&] { return [&](size_t index) { sounds[index].pitches = voiced(sounds[index].sound.render()); }; });

    for (const auto& languageCode : languageCodes) {
        std::vector<double> instructing;
        for (const auto& heard : sounds) {
            if (heard.languageCode == languageCode && !heard.praise)
                instructing.insert(instructing.end(), heard.pitches.begin(), heard.pitches.end());
        }
        const double instructions = median(instructing);
        // From here the name means a pitch in hertz and hides the map of counts. Zero means that
        // no pitch was found, and semitones would divide by it.
        ASSERT_GT(instructions, 0) << languageCode;
        int praiseWords = 0;
        for (const auto& [path, praiseCode, praise, sound, pitches] : sounds) {
            if (praiseCode != languageCode || !praise)
                continue;
            ++praiseWords;
            const double above = semitones(median(pitches), instructions);
            std::cout << path << ": " << median(pitches) << " Hz against " << instructions << ", " << above
                      << " semitones above; climbs " << climb(pitches) << " semitones\n";
            // Three semitones are a ratio of about 1.19: against instructions at 200 Hz, a word
            // needs about 238 Hz.
            EXPECT_GE(above, 3) << path;
            EXPECT_GE(climb(pitches), 1) << path;
        }
        // Without this count, a language whose praise paths no longer match would pass with
        // nothing checked.
        EXPECT_GE(praiseWords, 5) << languageCode;
    }
}

}
}
